-- A copy of each default twin's shipped rows: every reset of the default
-- network restores the twins from these, so nothing of an earlier opening
-- survives.
CREATE TABLE rout_dev_def_pristine AS SELECT * FROM rout_dev_def;
CREATE TABLE route_ip_def_pristine AS SELECT * FROM route_ip_def;
CREATE TABLE ospf_dev_def_pristine AS SELECT * FROM ospf_dev_def;
CREATE TABLE ospf_ip_def_pristine AS SELECT * FROM ospf_ip_def;
CREATE TABLE eigrp_dev_def_pristine AS SELECT * FROM eigrp_dev_def;
CREATE TABLE eigrp_ip_def_pristine AS SELECT * FROM eigrp_ip_def;
CREATE TABLE nat_dev_def_pristine AS SELECT * FROM nat_dev_def;
CREATE TABLE nat_inout_def_pristine AS SELECT * FROM nat_inout_def;
CREATE TABLE frame_device_def_pristine AS SELECT * FROM frame_device_def;
CREATE TABLE frame_ip_def_pristine AS SELECT * FROM frame_ip_def;
CREATE TABLE frame_map_def_pristine AS SELECT * FROM frame_map_def;
