-- The default network: routers R1, R2 and R3 (2501), serially linked
-- R1-R2-R3; switch 2950 on R1's Ethernet0; workstation PC1 on the switch.
-- Device numbers: R1 1, R2 2, R3 3, PC1 4 (its interface is up after every
-- reset), 2950 5. Interfaces are numbered in the order below. Addresses are
-- left unassigned: the candidate configures them.

INSERT INTO device_def ("index", Dev_cat, Device_Name) VALUES
  (1, '2501', 'R1'),
  (1, '2501', 'R2'),
  (1, '2501', 'R3'),
  (2, '2950', '2950'),
  (3, 'PC', 'PC1');

INSERT INTO rout_dev_def (dev_no, dev_name) VALUES
  (1, 'R1'),
  (2, 'R2'),
  (3, 'R3'),
  (4, 'PC1'),
  (5, '2950');
INSERT INTO ospf_dev_def (dev_no, dev_name) SELECT dev_no, dev_name FROM rout_dev_def ORDER BY rowid;
INSERT INTO eigrp_dev_def (dev_no, dev_name) SELECT dev_no, dev_name FROM rout_dev_def ORDER BY rowid;
INSERT INTO nat_dev_def (dev_no, dev_name) SELECT dev_no, dev_name FROM rout_dev_def ORDER BY rowid;

-- Interface settings and the frame-relay tables cover the routers only.
INSERT INTO int_device_def ("index", dev_name) VALUES (1, 'R1'), (2, 'R2'), (3, 'R3');
INSERT INTO frame_device_def (dev_no, dev_name) VALUES (1, 'R1'), (2, 'R2'), (3, 'R3');

INSERT INTO route_ip_def ("index", int_name, next_hop_devname, next_hop_intname, int_status, ref) VALUES
  (1, 'Ethernet0', '2950', 'FastEthernet0/1', 0, 1),
  (2, 'Serial0', 'R2', 'Serial0', 0, 1),
  (3, 'Serial1', 'UA', 'UA', 0, 1),
  (4, 'Ethernet0', 'UA', 'UA', 0, 2),
  (5, 'Serial0', 'R1', 'Serial0', 0, 2),
  (6, 'Serial1', 'R3', 'Serial0', 0, 2),
  (7, 'Ethernet0', 'UA', 'UA', 0, 3),
  (8, 'Serial0', 'R2', 'Serial1', 0, 3),
  (9, 'Serial1', 'UA', 'UA', 0, 3),
  (10, 'ethernet0', '2950', 'FastEthernet0/2', 1, 4),
  (11, 'FastEthernet0/1', 'R1', 'Ethernet0', 0, 5),
  (12, 'FastEthernet0/2', 'PC1', 'ethernet0', 0, 5);
INSERT INTO ospf_ip_def ("index", int_name, next_hop_devname, next_hop_intname, int_status, ref)
  SELECT "index", int_name, next_hop_devname, next_hop_intname, int_status, ref FROM route_ip_def ORDER BY rowid;
INSERT INTO eigrp_ip_def ("index", int_name, next_hop_devname, next_hop_intname, int_status, ref)
  SELECT "index", int_name, next_hop_devname, next_hop_intname, int_status, ref FROM route_ip_def ORDER BY rowid;
INSERT INTO frame_ip_def ("index", int_name, ref)
  SELECT "index", int_name, ref FROM route_ip_def WHERE ref IN (1, 2, 3) ORDER BY rowid;
-- The routers' interfaces start shut down, as their routing rows say.
INSERT INTO int_det_def ("index", int_name, shutdown, line, prot, ref)
  SELECT "index", int_name, 'down', 'down', 'down', ref FROM route_ip_def WHERE ref IN (1, 2, 3) ORDER BY rowid;
