// The routing, OSPF and EIGRP records and an export's sub-interface records
// read by their kinds, before a load changes anything. Their lines carry no
// end of record, so a line lost and another doubled keeps every record's
// width: only the values show it. Every value must fit its column's kind; a
// record must name a device of the file and an interface of it; a link's far
// end must be a device of the file and one of that device's interfaces; and
// since a save writes the three sections from the same interfaces alike,
// each device has the same interfaces in all three, with the same values in
// the columns they share.
#pragma once

#include "configfiles/ConfigReader.h"
#include "configfiles/ConfigText.h"

namespace configfiles {

// Throws LoadError naming the line and the reason.
void CheckInterfaceRecords(const ConfigText& text, const HeaderSections& header);

}  // namespace configfiles
