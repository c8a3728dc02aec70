// The readable source of a shipped lab (data/labs/src/NAME.lab), one
// statement a line:
//
//   device NAME MODEL at X Y             a device of the catalogue, placed at
//                                        (X, Y) in the lab's picture
//   interface DEVICE NAME [ADDRESS MASK] an interface, addressed or not
//   link DEVICE IFACE DEVICE IFACE       a cable between two interfaces
//   subinterface DEVICE IFACE NUMBER     a sub-interface the designer drew
//   set DEVICE VARIABLE VALUE            a configuration variable's value
//   description TEXT                     one line of the network's description
//   # comment
//
// Devices, interfaces and sub-interfaces keep the order of the source.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace labbuild {

struct Interface {
  std::string device, name, ip = "UA", mask = "UA";
  std::string peerDevice = "UA", peerInterface = "UA";
};

struct Device {
  std::string name, model;
  int x = 0, y = 0;
};

struct Lab {
  std::vector<Device> devices;
  std::vector<Interface> interfaces;
  struct SubInterface {
    std::string device, iface, number;
  };
  std::vector<SubInterface> subInterfaces;
  struct Setting {
    std::string device, variable, value;
  };
  std::vector<Setting> settings;
  std::vector<std::string> description;
};

// Throws std::runtime_error naming the file and line of a fault.
Lab ReadLab(const std::filesystem::path& file);

}  // namespace labbuild
