#pragma once

struct User;

// Makes a loaded record fit the loaded tables, so that a damaged save or one from another version can be played.
// Logs an error for each thing that it changes, and keeps everything else.
void RepairRecord(User& user);
