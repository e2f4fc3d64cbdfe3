/*
 * Keeps the state of the GEP workgroup and answers the questions the displays ask about it. The
 * shell reports creation, entry and tab changes through the Fixer functions, and the query
 * functions combine those values with the establishments found in the base. The current
 * establishment is checked at each reading, so a base change cannot leave the displays on a
 * missing one. The remaining functions build titles and messages from translated texts.
 */
#include "exchange/gep/ui/GroupeDeTravailGEP.h"

#include "exchange/gep/import/GEPStruc.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"
#include "framework/base/Crochets.h"
#include "lists/WinAffGroupe.h"
#include "model/records/WinEtablissement.h"
#include "settings/InfosBase.h"

#include <string>

namespace {

// The Id is compared as text with the current tab, so "GROUPE" must stay the same as in
// ListeGroupesGEPAffichee. The first entry also provides the starting tab.
constexpr TOngletGEP LesOngletsGEP[] = {
    {"MAT", "FicOngletGEPMatiere", 255, "TFicheAffListeMatiereGEP", "TFicheListeGepMatiere", 1},
    {"PROF", "FicOngletGEPProfesseur", 0, "TFicheAffListeProfesseurGEP", "TFicheListeGEPProfesseurs", 2},
    {"CLA", "FicOngletGEPClasse", 2, "TFicheAffListeClasseGEP", "TFicheListeGEPClasses", 3},
    {"GROUPE", "FicOngletGEPGroupe", 1, "TFicheAffListeGroupeGEP", "TFicheListeGEPGroupes", 5},
    {"SERV", "FicOngletGEPService", 255, "TFicheAffListeServiceGep", "", 0},
};

// What the shell told of its workgroup, and the establishment its displays show (record 1 at creation, none
// chosen before).
bool GGroupeExiste = false;
bool GGroupeCourant = false;
std::string GOngletCourant;
uint32_t GEtablissementCourant = 0;

// A menu caption without its accelerator mark.
std::string SansAccelerateur(std::string texte)
{
    // "&Fichier" becomes "Fichier".
    std::erase(texte, '&');
    return texte;
}

std::string MessagePasDeDonneesGEP()
{
    return TraduireCle("FicMenusPasDeDonnees") + " GEP / STS.\r\n\r\n" + TraduireCle("FicMenusPourCelaCorrespondances") +
           " GEP" + TraduireCle("FicMenusCommandeCorrespondancesGEP") + " '" +
           SansAccelerateur(TraduireCle("FicMenusMenuFichier")) + " > GEP > " + TraduireCle("FicMenusEtablirCorrespondancesGEP") +
           "'\r\nou\r\n" + Format(TraduireCle("FicMenusPourCelaCorrespondancesSCONET"), {"STS"}) + ".";
}

std::string TexteVersionGEP(uint8_t code)
{
    // A code without a case, such as 6, gives the question marks. They are escaped so that the
    // compiler cannot read them as a trigraph.
    switch (code) {
    case 0: return "5";
    case 1: return "6";
    case 2: return "7";
    case 3: return "8";
    case 4: return "8 NGM";
    case 5: return "9.02";
    case 7: return "13.01";
    default: return "'\?\?\?'";
    }
}

} // namespace

std::string NomGroupeGEP(bool baseChargee)
{
    // The establishment's option is read only once a base is loaded; any option other than 1 or 2
    // gives the joint name.
    if (!baseChargee)
        return "GEP / STS";
    switch (OptionPremierEtablissement()) {
    case 1: return "GEP";
    case 2: return "STS";
    default: return "GEP / STS";
    }
}

bool AutoriserEntreeGEP(bool effectif)
{
    // The check and its message apply only when `effectif` is true; otherwise entry is allowed
    // without looking at the base.
    if (effectif && !ExisteEtablissementAvecDateGEP()) {
        AfficherMessage(true, MessagePasDeDonneesGEP(), "", true, 0, BoutonsMessage::OK, 0);
        return false;
    }
    return true;
}

std::span<const TOngletGEP> OngletsGEP() { return LesOngletsGEP; }

std::string TitreAffichageGEP(bool baseChargee)
{
    return Format(TraduireCle("WinArborescenceListeGEPSCONET"), {NomGroupeGEP(baseChargee)});
}

// Runs the same reset whether the workgroup appears or goes: not current, first tab, establishment
// 1. FixerGroupeGEPCourant therefore has to come after it.
void FixerGroupeGEPExiste(bool existe)
{
    GGroupeExiste = existe;
    GGroupeCourant = false;
    GOngletCourant = LesOngletsGEP[0].Id;
    GEtablissementCourant = 1;
}

void FixerGroupeGEPCourant(bool courant) { GGroupeCourant = courant; }
void FixerOngletGEPCourant(std::string_view onglet) { GOngletCourant = onglet; }

uint32_t EtablissementGEPCourant()
{
    // The default is returned but not stored, so the earlier choice counts again as soon as its
    // establishment exists.
    const uint32_t e = GEtablissementCourant;
    // A base opened since the choice may not hold it.
    return e != 0 && EtablissementExiste(e) ? e : EtablissementParDefaut();
}

void FixerEtablissementGEPCourant(uint32_t etablissement)
{
    // An establishment that does not exist is not taken: the current one stays.
    if (etablissement != 0 && EtablissementExiste(etablissement))
        GEtablissementCourant = etablissement;
}

std::vector<std::string> ListerEtablissements(int32_t& index)
{
    std::vector<std::string> lignes;
    index = 0;
    const uint32_t courant = EtablissementGEPCourant();
    ParcourirEtablissements(1, [&] {
        // The size before the push is the index the line is about to take: the third establishment
        // gets 2. The walk visits all of them because the callback returns false.
        if (EtablissementCourant() == courant)
            index = static_cast<int32_t>(lignes.size());
        lignes.push_back(LibelleCompletEtablissementCourant());
        return false;
    });
    return lignes;
}

std::string TexteDonneesGEPExportees()
{
    const uint32_t e = EtablissementGEPCourant();
    const bool existe = EtablissementExiste(e);
    std::string version;
    // The version is added only for an establishment whose option is 1. With no existing
    // establishment, the date stays empty and the line is still built.
    if (existe && OptionEtablissement(e) == 1)
        version = TexteVersionGEP(InfosBase().VersionGEP);
    const std::string date = existe ? TexteDateFichiersGEPEtablissement(e, "dd mmmm yyyy") : std::string();
    std::string texte = Format(TraduireCle("FicOngletGEPDonneesExportees"), {NomLogicielGestion(0), date});
    if (!version.empty())
        texte += " " + Format(TraduireCle("FicOngletGEPDonneesexporteesVersion"), {version});
    return texte;
}

bool GroupeGEPAffiche() { return GGroupeExiste && GGroupeCourant; }

// Both flags are needed, because the tab keeps its last value after the workgroup is left.
bool OngletGEPAffiche(std::string_view onglet) { return GGroupeExiste && GGroupeCourant && GOngletCourant == onglet; }

bool ListeGroupesGEPAffichee() { return OngletGEPAffiche("GROUPE"); }

void InscrireGroupeGEP()
{
    VOK_UNITE_INSCRITE();
    // The groups list asks through this hook whether it is being shown in the GEP workgroup.
    CrochetsDeLaListeGroupes().ListeGroupesGEPAffichee = ListeGroupesGEPAffichee;
}
