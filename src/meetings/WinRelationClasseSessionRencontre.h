#pragma once

// The classes attached to a meeting session (table "RELATIONCLASSESESSIONRENCONTRE"): one link per pair (class,
// session), the class never the placeholder. The meetings of a session join students of its classes. Every
// routine acts on the current base; the walks keep the tables' current records.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>

VOK_ARTICLE_LIEN(TRelationClasseSessionRencontre, PointeurClasse, PointeurSessionRencontre);

VOK_UNITE_TABLE(TRelationClasseSessionRencontre, TableRelationClasseSessionRencontre,
                AccesRelationClasseSessionRencontre);

// Refused for a class that does not exist or is the placeholder, a session that does not exist, or a pair
// present already. The link made is current.
bool CreerRelationClasseSession(uint32_t classe, uint32_t session);
bool SupprimerRelationClasseSession();
// The pair made current when found.
bool ChercherRelationClasseSession(uint32_t classe, uint32_t session);
bool ClasseDansSession(uint32_t classe, uint32_t session);
// The current class (of the class table) in the session.
bool ClasseCouranteDansSession(uint32_t session);
uint32_t NombreClassesDeSession(uint32_t session);

// Each session of the class (each class of the session) current in turn, until the routine answers true (that
// answer); the routine may delete the current link.
bool PourChaqueSessionDeClasse(uint32_t classe, const std::function<bool()>& routine);
bool PourChaqueClasseDeSession(uint32_t session, const std::function<bool()>& routine);

// The class, then the session, must exist (the class not the placeholder); nothing repairs a link, which goes.
bool VerifierTableRelationClasseSessionRencontre(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 class, 4 session.
inline constexpr cadre::TraceCourant<TableRelationClasseSessionRencontre> TracerRelationClasseSessionRencontre{};
