-- The command tree, compiled at build time from commandtree.txt, and the list
-- of placeholders from placeholders.txt. Read-only at run time.
--
-- tblsublabcmds holds the first word of every command, per device kind (ref:
-- 1 router, 2 switch, 3 PC) and mode prompt; tblsublabcmds1 to tblsublabcmds9
-- hold the second to the tenth word, each row under its parent (ref = the
-- parent's index). Column positions are binding: readers take some columns by
-- position. Yes/No columns are INTEGER 0/1.

CREATE TABLE tblsublabcmds (
  "index" INTEGER PRIMARY KEY,     -- 0
  ref INTEGER NOT NULL,            -- 1  device kind
  commandprompt TEXT COLLATE NOCASE NOT NULL,  -- 2  mode in which the word is valid
  command TEXT COLLATE NOCASE NOT NULL,        -- 3  full keyword
  newprompt TEXT COLLATE NOCASE NOT NULL,      -- 4  mode entered by the command
  enabled INTEGER NOT NULL DEFAULT 0,          -- 5  listed as a command of the mode (0: known, not simulated)
  hasvars INTEGER NOT NULL DEFAULT 0,          -- 6  the word alone writes variables
  path TEXT COLLATE NOCASE NOT NULL DEFAULT '',   -- 7  the command path (diagnostics)
  sourceline INTEGER NOT NULL DEFAULT 0,          -- 8  line of commandtree.txt
  varcount INTEGER NOT NULL DEFAULT 0,         -- 9
  varname1 TEXT COLLATE NOCASE NOT NULL DEFAULT '',  -- 10
  varname2 TEXT COLLATE NOCASE NOT NULL DEFAULT '',  -- 11
  varname3 TEXT COLLATE NOCASE NOT NULL DEFAULT '',  -- 12
  morewords INTEGER NOT NULL DEFAULT 0,        -- 13 further words expected
  response TEXT COLLATE NOCASE NOT NULL DEFAULT 'nill',  -- 14 printed by the one-word command
  helptext TEXT COLLATE NOCASE NOT NULL DEFAULT '',      -- 15
  remark TEXT COLLATE NOCASE NOT NULL DEFAULT '',        -- 16
  varname4 TEXT COLLATE NOCASE NOT NULL DEFAULT '',      -- 17
  implied TEXT COLLATE NOCASE NOT NULL DEFAULT '',       -- 18 the value the variables take ('': the typed values)
  action TEXT COLLATE NOCASE NOT NULL DEFAULT '',        -- 19 the one-word command's action (see commandtree.txt)
  whole INTEGER NOT NULL DEFAULT 0,                      -- 20 taken only typed in full, and left out of the help
  processes TEXT COLLATE NOCASE NOT NULL DEFAULT '');    -- 21 the routing processes and switch models it is offered under ('': all)
CREATE INDEX tblsublabcmds_mode ON tblsublabcmds (ref, commandprompt, command);

-- The nine word tables share one layout.
CREATE TABLE tblsublabcmds1 (
  "index" INTEGER PRIMARY KEY,     -- 0
  command TEXT COLLATE NOCASE NOT NULL,  -- 1  keyword, <PLACEHOLDER> or end_cmd
  hasvars INTEGER NOT NULL DEFAULT 0,    -- 2
  varcount INTEGER NOT NULL DEFAULT 0,   -- 3
  varname1 TEXT COLLATE NOCASE NOT NULL DEFAULT '',  -- 4
  varname2 TEXT COLLATE NOCASE NOT NULL DEFAULT '',  -- 5
  varname3 TEXT COLLATE NOCASE NOT NULL DEFAULT '',  -- 6
  morewords INTEGER NOT NULL DEFAULT 0,  -- 7
  response TEXT COLLATE NOCASE NOT NULL DEFAULT 'nill',  -- 8  'nill': print nothing; 'null': leave the response
  commanddesc TEXT COLLATE NOCASE NOT NULL DEFAULT '',   -- 9  help text
  ref INTEGER NOT NULL,                  -- 10 index of the parent row
  varname4 TEXT COLLATE NOCASE NOT NULL DEFAULT '',  -- 11
  path TEXT COLLATE NOCASE NOT NULL DEFAULT '',      -- 12 the command path (diagnostics)
  sourceline INTEGER NOT NULL DEFAULT 0,             -- 13 line of commandtree.txt
  action TEXT COLLATE NOCASE NOT NULL DEFAULT '',    -- 14 the command's action (see commandtree.txt) when it ends at this row
  implied TEXT COLLATE NOCASE NOT NULL DEFAULT '',   -- 15 the value the variables take ('': the typed values)
  processes TEXT COLLATE NOCASE NOT NULL DEFAULT '');  -- 16 the routing processes and switch models it is offered under ('': all);
                                                       --    on end_cmd, those the command may end under
CREATE INDEX tblsublabcmds1_ref ON tblsublabcmds1 (ref, command);
--@copy-layout tblsublabcmds1 tblsublabcmds2 tblsublabcmds3 tblsublabcmds4 tblsublabcmds5 tblsublabcmds6 tblsublabcmds7 tblsublabcmds8 tblsublabcmds9

-- The placeholders the interpreter knows, one row each.
CREATE TABLE tblevalsyntax (
  "index" INTEGER PRIMARY KEY,
  placeholder TEXT COLLATE NOCASE NOT NULL,  -- spelled exactly as the tree spells it
  description TEXT COLLATE NOCASE NOT NULL DEFAULT '');
