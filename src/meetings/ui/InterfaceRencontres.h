#pragma once

// The start-up of the meetings' window units: each puts its program-wide state in the condition of the program's
// start and fills what the core and the shell ask of it.

struct TCommandesRencontresShell;
struct TListesRencontresShell;

void InscrireRencontresInterface(const TCommandesRencontresShell& commandes, const TListesRencontresShell& listes);
