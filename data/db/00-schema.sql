-- Device state of the simulator. Every text column ignores letter case in
-- comparisons, as the original store did. Configuration files hold the
-- records of these tables without column names, in the order of each table's
-- saved columns (src/net/tables/SavedColumns.cpp), not in this one: a column
-- may stand anywhere here, and is appended at the end of its table's list.

-- Devices of the network in force ------------------------------------------
CREATE TABLE device ("index" INTEGER, Dev_cat TEXT COLLATE NOCASE, Device_Name TEXT COLLATE NOCASE);
CREATE TABLE int_device ("index" INTEGER, dev_name TEXT COLLATE NOCASE);

-- Configuration variables, stored long: one row per variable (in table order),
-- the devices in column order, and one value per variable and device. The
-- default set keeps a pristine value beside each value.
CREATE TABLE routervariables (Config_Variable TEXT COLLATE NOCASE);
CREATE TABLE routervariables_devices (pos INTEGER, Device_Name TEXT COLLATE NOCASE);
CREATE TABLE routervariables_values (Config_Variable TEXT COLLATE NOCASE, Device_Name TEXT COLLATE NOCASE,
  value TEXT COLLATE NOCASE, pristine TEXT COLLATE NOCASE, UNIQUE (Config_Variable, Device_Name));

-- The variables every device of a loaded network gets.
CREATE TABLE config_template (Config_Variable TEXT COLLATE NOCASE, "default" TEXT COLLATE NOCASE);

-- Routing tables, once per protocol ----------------------------------------
CREATE TABLE rout_dev (dev_no INTEGER, dev_name TEXT COLLATE NOCASE);
CREATE TABLE ospf_dev (dev_no INTEGER, dev_name TEXT COLLATE NOCASE, device_id TEXT COLLATE NOCASE DEFAULT 'UA',
  virtual_link INTEGER DEFAULT 0, transit_area INTEGER DEFAULT 0, vlink_to_router TEXT COLLATE NOCASE DEFAULT 'UA');
-- route_ip holds RIP and static state, eigrp_ip the same columns for EIGRP,
-- ospf_ip the same followed by the OSPF area columns.
CREATE TABLE route_ip ("index" INTEGER DEFAULT 0, nwnum TEXT COLLATE NOCASE DEFAULT 'UA', int_name TEXT COLLATE NOCASE,
  ip TEXT COLLATE NOCASE DEFAULT 'UA', mask TEXT COLLATE NOCASE DEFAULT 'UA',
  next_hop_devname TEXT COLLATE NOCASE DEFAULT 'UA', next_hop_intname TEXT COLLATE NOCASE DEFAULT 'UA',
  next_hopip TEXT COLLATE NOCASE DEFAULT 'UA', next_hopmask TEXT COLLATE NOCASE DEFAULT 'UA',
  metric INTEGER DEFAULT 0, nw_protocol TEXT COLLATE NOCASE DEFAULT 'd', int_status INTEGER DEFAULT 0,
  nat_inside_int INTEGER DEFAULT 0, nat_outside_int INTEGER DEFAULT 0,
  in_acl_num INTEGER DEFAULT -1, out_acl_num INTEGER DEFAULT -1,
  l2_isdn INTEGER DEFAULT 0, l2_frame INTEGER DEFAULT 0, ref INTEGER);
CREATE TABLE ospf_ip ("index" INTEGER DEFAULT 0, nwnum TEXT COLLATE NOCASE DEFAULT 'UA', int_name TEXT COLLATE NOCASE,
  ip TEXT COLLATE NOCASE DEFAULT 'UA', mask TEXT COLLATE NOCASE DEFAULT 'UA',
  next_hop_devname TEXT COLLATE NOCASE DEFAULT 'UA', next_hop_intname TEXT COLLATE NOCASE DEFAULT 'UA',
  next_hopip TEXT COLLATE NOCASE DEFAULT 'UA', next_hopmask TEXT COLLATE NOCASE DEFAULT 'UA',
  metric INTEGER DEFAULT 0, nw_protocol TEXT COLLATE NOCASE DEFAULT 'd', int_status INTEGER DEFAULT 0,
  nat_inside_int INTEGER DEFAULT 0, nat_outside_int INTEGER DEFAULT 0,
  in_acl_num INTEGER DEFAULT -1, out_acl_num INTEGER DEFAULT -1,
  l2_isdn INTEGER DEFAULT 0, l2_frame INTEGER DEFAULT 0, ref INTEGER,
  int_area_num INTEGER DEFAULT -1, int_area_type TEXT COLLATE NOCASE DEFAULT 'N', con_to_backbone INTEGER DEFAULT 0,
  nxt_int_area_num INTEGER DEFAULT -1, nxt_int_area_type TEXT COLLATE NOCASE DEFAULT 'N', nxt_con_to_backbone INTEGER DEFAULT 0);

-- Interface settings written by interface-mode commands: one column per
-- setting variable of the command tree, before ref like the others. An
-- interface a loaded network brings along is up, as its routing rows say;
-- the default network's shut interfaces say "down" in their own rows.
CREATE TABLE int_det ("index" INTEGER, int_name TEXT COLLATE NOCASE,
  ip_address TEXT COLLATE NOCASE DEFAULT 'UA', mask_address TEXT COLLATE NOCASE DEFAULT 'UA',
  shutdown TEXT COLLATE NOCASE DEFAULT 'up', line TEXT COLLATE NOCASE DEFAULT 'up', prot TEXT COLLATE NOCASE DEFAULT 'up',
  description TEXT COLLATE NOCASE DEFAULT 'Not Set', frame_type TEXT COLLATE NOCASE DEFAULT 'Not Set',
  encap_short TEXT COLLATE NOCASE DEFAULT 'hdlc', clock_rate TEXT COLLATE NOCASE DEFAULT 'Not Set',
  bandwidth TEXT COLLATE NOCASE DEFAULT 'Not Set', cdp_enable TEXT COLLATE NOCASE DEFAULT 'enabled',
  dailer_dest_ip TEXT COLLATE NOCASE DEFAULT 'Not Set', d_group_num TEXT COLLATE NOCASE DEFAULT 'Not Set',
  d_string TEXT COLLATE NOCASE DEFAULT 'Not Set', lmi_type TEXT COLLATE NOCASE DEFAULT 'Not Set',
  isdn_spid1 TEXT COLLATE NOCASE DEFAULT 'Not Set', isdn_spid2 TEXT COLLATE NOCASE DEFAULT 'Not Set',
  ppp_auth TEXT COLLATE NOCASE DEFAULT 'Not Set', keepalive TEXT COLLATE NOCASE DEFAULT 'Not Set',
  duplex TEXT COLLATE NOCASE DEFAULT 'Not Set', speed TEXT COLLATE NOCASE DEFAULT 'Not Set',
  nat_direction TEXT COLLATE NOCASE DEFAULT 'Not Set', ref INTEGER);

-- Frame relay --------------------------------------------------------------
CREATE TABLE frame_ip ("index" INTEGER, int_name TEXT COLLATE NOCASE, ref INTEGER);
CREATE TABLE frame_map (subint_num INTEGER, subint_ip TEXT COLLATE NOCASE DEFAULT 'UA', subint_mask TEXT COLLATE NOCASE DEFAULT 'UA',
  protocol_name TEXT COLLATE NOCASE, dest_ipadd TEXT COLLATE NOCASE, dlci_num INTEGER DEFAULT 0, broadcast INTEGER DEFAULT 0,
  frame_type TEXT COLLATE NOCASE DEFAULT 'NA', intDlciNum INTEGER DEFAULT 0, shutdown INTEGER DEFAULT 1,
  encap_short TEXT COLLATE NOCASE DEFAULT 'Not Set', description TEXT COLLATE NOCASE DEFAULT 'Not Set', ref INTEGER);

-- NAT and access lists ----------------------------------------------------
CREATE TABLE nat_dev (dev_no INTEGER, dev_name TEXT COLLATE NOCASE, nat_status INTEGER DEFAULT 0);
CREATE TABLE nat_inout (inside_local TEXT COLLATE NOCASE DEFAULT 'UA', inside_global TEXT COLLATE NOCASE DEFAULT 'UA',
  outside_local TEXT COLLATE NOCASE DEFAULT 'UA', outside_global TEXT COLLATE NOCASE DEFAULT 'UA',
  in_gl_rprot TEXT COLLATE NOCASE DEFAULT 'd', out_gl_rprot TEXT COLLATE NOCASE DEFAULT 'd', ref INTEGER);
CREATE TABLE nat_pool (pool_name TEXT COLLATE NOCASE, beg_in_global TEXT COLLATE NOCASE DEFAULT 'UA', end_in_global TEXT COLLATE NOCASE DEFAULT 'UA',
  subnet_mask TEXT COLLATE NOCASE DEFAULT 'UA', accesslist_num INTEGER DEFAULT 0, overload INTEGER DEFAULT 0,
  glob_port TEXT COLLATE NOCASE DEFAULT 'd', dev_ref INTEGER);
CREATE TABLE access_list (accesslist_num INTEGER, ip TEXT COLLATE NOCASE, wildcard_mask TEXT COLLATE NOCASE, deny INTEGER DEFAULT 0, ref_devce INTEGER);

-- Switch tables --------------------------------------------------------------
CREATE TABLE vlan_info (vlan_num INTEGER, vlan_name TEXT COLLATE NOCASE);
CREATE TABLE mac_addr (vla_num INTEGER, mac_addr TEXT COLLATE NOCASE, type TEXT COLLATE NOCASE DEFAULT 'static', ports TEXT COLLATE NOCASE);
CREATE TABLE port_security (port TEXT COLLATE NOCASE, mac_addr TEXT COLLATE NOCASE);

-- Indexes on the keys the network tables are read by; a copied layout takes
-- them along under its own table's name.
CREATE INDEX rout_dev_by_name ON rout_dev (dev_name);
CREATE INDEX rout_dev_by_no ON rout_dev (dev_no);
CREATE INDEX ospf_dev_by_name ON ospf_dev (dev_name);
CREATE INDEX ospf_dev_by_no ON ospf_dev (dev_no);
CREATE INDEX nat_dev_by_name ON nat_dev (dev_name);
CREATE INDEX route_ip_by_ref ON route_ip (ref);
CREATE INDEX route_ip_by_ip ON route_ip (ip);
CREATE INDEX route_ip_by_link ON route_ip (next_hop_devname, next_hop_intname);
CREATE INDEX ospf_ip_by_ref ON ospf_ip (ref);
CREATE INDEX ospf_ip_by_ip ON ospf_ip (ip);
CREATE INDEX ospf_ip_by_link ON ospf_ip (next_hop_devname, next_hop_intname);
CREATE INDEX int_det_by_ref ON int_det (ref);
CREATE INDEX nat_inout_by_ref ON nat_inout (ref);

-- Tables of the same layout ------------------------------------------------
--@copy-layout rout_dev eigrp_dev frame_device
--@copy-layout route_ip eigrp_ip

-- The default twins, laid out exactly like the live tables -------------------
--@copy-layout device device_def
--@copy-layout int_device int_device_def
--@copy-layout int_det int_det_def
--@copy-layout routervariables routervariables_def
--@copy-layout routervariables_devices routervariables_def_devices
--@copy-layout routervariables_values routervariables_def_values
--@copy-layout rout_dev rout_dev_def
--@copy-layout route_ip route_ip_def
--@copy-layout ospf_dev ospf_dev_def
--@copy-layout ospf_ip ospf_ip_def
--@copy-layout eigrp_dev eigrp_dev_def
--@copy-layout eigrp_ip eigrp_ip_def
--@copy-layout nat_dev nat_dev_def
--@copy-layout nat_inout nat_inout_def
--@copy-layout frame_device frame_device_def
--@copy-layout frame_ip frame_ip_def
--@copy-layout frame_map frame_map_def
