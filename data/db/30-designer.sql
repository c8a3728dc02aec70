-- The network designer: its drawing (devicenames, ip, sub_int_det), the
-- staging of an export (configdata) and the catalogue of device models.

-- Drawing --------------------------------------------------------------------
-- The automatic counter is never restarted while the program runs, so devices
-- placed after the drawing was emptied still sort in the order they were added.
CREATE TABLE devicenames ("index" INTEGER PRIMARY KEY AUTOINCREMENT, hostname TEXT COLLATE NOCASE,
  xpos INTEGER DEFAULT 0, ypos INTEGER DEFAULT 0, ref INTEGER DEFAULT 0);
-- One row per interface of a placed device; column order is read by position.
CREATE TABLE ip (interfacetype TEXT COLLATE NOCASE, ipadd TEXT COLLATE NOCASE DEFAULT '',
  maskadd TEXT COLLATE NOCASE DEFAULT '', hostname TEXT COLLATE NOCASE, connected INTEGER DEFAULT 0,
  todevice TEXT COLLATE NOCASE DEFAULT '', tointerface TEXT COLLATE NOCASE DEFAULT '',
  lineno INTEGER DEFAULT 0, int_category TEXT COLLATE NOCASE DEFAULT '',
  label_x INTEGER DEFAULT 0, label_y INTEGER DEFAULT 0, "index" INTEGER DEFAULT 0);
-- One row per end of a frame-relay sub-interface link; the network file
-- carries the ten columns in this order.
CREATE TABLE sub_int_det (ref INTEGER DEFAULT 0, sun_int_num INTEGER DEFAULT 0,
  todevice TEXT COLLATE NOCASE DEFAULT '', tointerface TEXT COLLATE NOCASE DEFAULT '',
  lineno INTEGER DEFAULT 0, label_x INTEGER DEFAULT 0, label_y INTEGER DEFAULT 0,
  dlci_num INTEGER DEFAULT 0, encap TEXT COLLATE NOCASE DEFAULT '', to_sub_int_num INTEGER DEFAULT 0);

-- Export staging: every configuration variable of every designed device.
-- Stored long so that device names are values: the variables in template
-- order, the devices in export order, one value per variable and device.
CREATE TABLE configdata (Config_Variable TEXT COLLATE NOCASE, "default" TEXT COLLATE NOCASE);
CREATE TABLE configdata_devices (pos INTEGER, hostname TEXT COLLATE NOCASE);
CREATE TABLE configdata_values (Config_Variable TEXT COLLATE NOCASE, hostname TEXT COLLATE NOCASE,
  value TEXT COLLATE NOCASE, UNIQUE (Config_Variable, hostname));

-- Catalogue ------------------------------------------------------------------
CREATE TABLE device_models ("index" INTEGER, device_name TEXT COLLATE NOCASE,
  device_model TEXT COLLATE NOCASE, configure INTEGER DEFAULT 0);
CREATE TABLE devicetemplate ("index" INTEGER, device TEXT COLLATE NOCASE);
CREATE TABLE slot_info ("index" INTEGER, ref INTEGER, slot_number TEXT COLLATE NOCASE);
CREATE TABLE interface_info (ref INTEGER, interface_type TEXT COLLATE NOCASE, interface_num INTEGER);

INSERT INTO device_models VALUES
  (1, 'Router', '2501', 0), (2, 'Router', '2503', 0), (3, 'Router', '2610', 1), (4, 'Router', '2620', 1),
  (5, 'Switch', '2950', 0), (6, 'Switch', '1912', 0), (7, 'Workstation', 'PC', 0);
INSERT INTO devicetemplate VALUES
  (1, '2501'), (2, '2503'), (3, '2610'), (4, '2620'), (5, '2950'), (6, '1912'), (7, 'PC');

-- Built-in interfaces sit in "default_slot"; the modular routers have two WAN
-- slots and a "Slot 1" that this version does not support.
INSERT INTO slot_info VALUES
  (1, 1, 'default_slot'),
  (2, 2, 'default_slot'),
  (3, 3, 'default_slot'), (4, 3, 'WAN 1'), (5, 3, 'WAN 2'), (6, 3, 'Slot 1'),
  (7, 4, 'default_slot'), (8, 4, 'WAN 1'), (9, 4, 'WAN 2'), (10, 4, 'Slot 1'),
  (11, 7, 'default_slot');
INSERT INTO interface_info VALUES
  (1, 'Ethernet', 1), (1, 'Serial', 2),
  (2, 'Ethernet', 1), (2, 'Serial', 2), (2, 'IsdnBri', 1),
  (3, 'Ethernet', 1), (4, 'Serial', 2), (4, 'IsdnBri', 1), (5, 'Serial', 2), (5, 'IsdnBri', 1), (6, 'Ethernet', 1),
  (7, 'Ethernet', 2), (8, 'Serial', 2), (8, 'IsdnBri', 1), (9, 'Serial', 2), (9, 'IsdnBri', 1), (10, 'Ethernet', 1),
  (11, 'Ethernet', 1);
