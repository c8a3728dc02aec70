// The network file (*.dgm): the drawing's devices and interfaces, its
// sub-interface links, the name counters, the description and the lines.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/Db.h"
#include "designer/DesignTables.h"
#include "designer/Geometry.h"

namespace designer {

// The markers that open the sections after the devices, in the file's order.
inline constexpr const char* kNetworkSubIntMarker = "<sub_int_inforamtion>";
inline constexpr const char* kNetworkCounterMarker = "<deviceindex>";
inline constexpr const char* kNetworkDescriptionMarker = "<description>";
inline constexpr const char* kNetworkLinkMarker = "<connectors>";

struct NetworkFileData {
  struct Device {
    long long ref = 0;
    std::string host;
    long long x = 0, y = 0;
  };
  std::vector<Device> devices;
  std::vector<IpRow> interfaces;
  std::vector<SubIntRow> subInts;
  // The same records' values by the saved columns of sub_int_det.
  std::vector<std::vector<std::optional<common::Value>>> subIntCells;
  std::optional<std::array<long long, 3>> counters;
  std::string description;
  std::vector<LinkLine> lines;
};

// "-5 " or " 12 ": sign position, digits, one blank.
std::string PrintedNumber(double v);

// The whole file as lines, from the drawing tables and the window's state.
// Throws configfiles::SaveRefused for a value that holds a line break.
std::vector<std::string> NetworkFileLines(common::Db& db, const std::array<long long, 3>& counters,
                                          const std::string& description, const std::vector<LinkLine>& lines);

// Reads and checks the whole file; on a fault returns nullopt and `error`
// names the file, the line and the reason. The catalogue gives the model numbers.
std::optional<NetworkFileData> ReadNetworkFile(common::Db& db, const std::filesystem::path& file, std::string& error);

// Replaces the drawing tables with the file's rows.
void LoadNetworkTables(common::Db& db, const NetworkFileData& data);

}  // namespace designer
