-- The guided-lab database: labs hold sublabs, a sublab holds instructions,
-- an instruction holds the commands expected at the console in order; a
-- sublab may promise what its network then does (a route a router learns,
-- an address it reaches, a source it translates, a source an interface's
-- list drops), judged on the lab console's network.
-- Absent texts are the marker 'nill'; a prompt 'Null' is the empty prompt.
CREATE TABLE labs ("index" INTEGER PRIMARY KEY, labname TEXT COLLATE NOCASE NOT NULL);
CREATE TABLE sublab (
  "index" INTEGER PRIMARY KEY,
  sublabnane TEXT COLLATE NOCASE NOT NULL UNIQUE,
  diagram TEXT COLLATE NOCASE NOT NULL DEFAULT 'nill',
  ref INTEGER NOT NULL,
  flashcard TEXT COLLATE NOCASE NOT NULL DEFAULT 'nill',
  flashheading TEXT COLLATE NOCASE NOT NULL DEFAULT 'nill',
  description TEXT COLLATE NOCASE NOT NULL DEFAULT ''
);
CREATE TABLE instructions (
  "index" INTEGER PRIMARY KEY,
  instruction TEXT COLLATE NOCASE NOT NULL,
  ref INTEGER NOT NULL,
  flashcard TEXT COLLATE NOCASE NOT NULL DEFAULT 'nill',
  device TEXT NOT NULL
);
CREATE TABLE comrestble (
  "index" INTEGER PRIMARY KEY CHECK ("index" >= 1),
  command TEXT COLLATE NOCASE NOT NULL,
  response TEXT NOT NULL DEFAULT 'nill',
  comprompt TEXT NOT NULL,
  resprompt TEXT NOT NULL,
  ref1 INTEGER NOT NULL
);
CREATE TABLE promises (
  "index" INTEGER PRIMARY KEY,
  ref INTEGER NOT NULL,
  device TEXT NOT NULL,
  kind TEXT NOT NULL CHECK (kind IN ('route', 'ping', 'translate', 'filter')),
  address TEXT NOT NULL,
  prefix INTEGER NOT NULL DEFAULT 32,
  protocol TEXT NOT NULL DEFAULT '',
  -- translate: the address given; filter: a source that passes
  other TEXT NOT NULL DEFAULT '',
  interface TEXT NOT NULL DEFAULT '',
  direction TEXT NOT NULL DEFAULT ''
);
