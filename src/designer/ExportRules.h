// What an export for the console cannot carry. The export refuses a drawing
// with one of these faults, and the network file's reader refuses a file
// that holds one, so that a network file that opens is a drawing that can
// be exported: the two ask the same questions here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Db.h"
#include "designer/Catalogue.h"

namespace designer {

// A device of the drawing: its name and the catalogue number of its model
// (0 when it was given none).
std::optional<std::string> DeviceExportFault(common::Db& db, const std::string& host, long long model);

// The interfaces of device `host` must be those of its model, or the
// console would take the device for a model it is not: each one of them
// (`iface`) among the model's, and every interface a placed device of the
// model gets among them (`ifaces`).
std::optional<std::string> InterfaceModelFault(const ModelInterfaces& model, const std::string& host,
                                               const std::string& iface);
std::optional<std::string> MissingInterfaceFault(const ModelInterfaces& model, const std::string& host,
                                                 const std::vector<std::string>& ifaces);

// A value that the export writes on a line of its own in an interface
// record (an interface's name, its address or mask, the device and
// interface at the other end of its link): it must read back as that value.
std::optional<std::string> RecordValueExportFault(const std::string& value);

// An interface's address and mask, where it has them: the console loads an
// address that names one host and a mask whose ones stand before its
// zeros, both or neither.
std::optional<std::string> AddressExportFault(const std::string& address, const std::string& mask);

// The network description, written only when the user entered one: every
// line of it must read back as part of it.
std::optional<std::string> DescriptionExportFault(const std::string& description);

// The first fault of the drawing in the design tables.
std::optional<std::string> DrawingExportFault(common::Db& db, bool descEntered, const std::string& description);

}  // namespace designer
