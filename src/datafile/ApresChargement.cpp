/*
 * Runs a fixed sequence of follow-up steps once the main base is in memory.
 * TraitementsApresChargement walks the enum in order, takes the registered routine of a step or
 * else the built-in one from EtapeDuNoyau, and lets GardeEtapeApresChargement decide from the
 * base's version or the program's state whether it applies. Registry and crochets are
 * function-local statics, to be filled before the walk starts. The built-in steps insert print
 * columns into the course lists and correct repeated group names, reaching both kinds of data
 * through crochets.
 */
#include "datafile/ApresChargement.h"
#include "framework/base/Crochets.h"

#include "framework/base/AfficherMessage.h"
#include "datafile/BaseCourante.h"
#include "datafile/Conversion.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Traces.h"
#include "framework/base/Dictionnaire.h"

#include <algorithm>
#include <array>
#include <exception>

namespace {

constexpr size_t NombreEtapes = size_t(EtapeApresChargement::Nombre);
constexpr size_t LongueurMaxAffichage = 50;
constexpr std::string_view ColonneMonoBloc = "ColCoursImpressionMonoBloc";
constexpr std::string_view ColonneSeancesProfs = "ColCoursImpressionSeancesprofs";

TEtapesApresChargement& Etapes()
{
    return EtapesApresChargement();
}

bool Vrai(const std::function<bool()>& f)
{
    // An unset function counts as false, so the guards that negate this answer let their step run
    // when nothing is installed.
    return f && f();
}

TEtapeApresChargement EtapeDuNoyau(EtapeApresChargement etape)
{
    using E = EtapeApresChargement;
    switch (etape) {
    case E::ColonnesImpressionCours:
        return [] { InsererColonnesImpressionCours(); return false; };
    case E::NomsGroupesPrecisions:
        return [] { CorrigerNomsGroupesPrecisions(); return false; };
    default:
        return nullptr;
    }
}

// When rooms were found inside room groups, the base opens on the room list of the timetable workgroup.
void OuvrirSurListeDesSalles()
{
    const auto& c = CrochetsDApresChargement();
    if (!c.CheminAffichage || !c.FixerAffichageDOuverture)
        return;
    std::string chemin = c.CheminAffichage("VOK", "SALLE", "LISTE");
    if (chemin.size() > LongueurMaxAffichage)
        chemin.resize(LongueurMaxAffichage);
    c.FixerAffichageDOuverture(chemin);
}

} // namespace

// The leading :: is needed: inside the constructor the plain name would mean the member being
// initialised.
CrochetsApresChargement::CrochetsApresChargement() : MarquerBaseModifiee(::MarquerBaseModifiee) {}

CrochetsApresChargement& CrochetsDApresChargement()
{
    static CrochetsApresChargement crochets;
    return crochets;
}

void InscrireApresChargement()
{
    VOK_UNITE_INSCRITE();
    CrochetsDeLOuvertureNoyau().TraitementsApresChargement = TraitementsApresChargement;
}

TEtapesApresChargement& EtapesApresChargement()
{
    static TEtapesApresChargement etapes;
    return etapes;
}

void InscrireEtapeApresChargement(EtapeApresChargement etape, TEtapeApresChargement routine)
{
    // Nombre or a larger value is ignored, as it would index past the end of the array.
    if (etape < EtapeApresChargement::Nombre)
        Etapes()[size_t(etape)] = std::move(routine);
}

void DesinscrireEtapeApresChargement(EtapeApresChargement etape)
{
    // An empty routine makes a kernel step fall back on its built-in version; it does not switch
    // the step off.
    InscrireEtapeApresChargement(etape, nullptr);
}

bool EtapeApresChargementInstallee(EtapeApresChargement etape)
{
    // The guards are not consulted, so an installed step may still be skipped for a given base.
    return etape < EtapeApresChargement::Nombre && (Etapes()[size_t(etape)] || EtapeDuNoyau(etape));
}

bool GardeEtapeApresChargement(EtapeApresChargement etape)
{
    using E = EtapeApresChargement;
    const TypeVersion& v = VersionBaseCourante();
    const auto& c = CrochetsDApresChargement();
    switch (etape) {
    case E::AppliquerAbsences:
        return Vrai(c.ModeVieScolaire);
    case E::AnnulationsCours:
        return !Vrai(c.ModeVieScolaire);
    case E::LegendeRencontres:
        return VersionAnterieureA(v, 10, 0, 4, 2, 4);
    case E::RencontresVerrouillees:
        return VersionAnterieureA(v, 12, 0, 8, 2, 4);
    case E::PartitionsParDefaut:
    case E::AnciennesAbsences:
        return v.Majeure < 13;
    case E::CoursComplexes:
        return !Vrai(c.ToucheRetourArriere);
    case E::StatutsCours:
    case E::ColonnesImpressionCours:
        return VersionAnterieureA(v, 13, 0, 3, 0, 3);
    case E::NomsGroupesPrecisions:
        return v.Majeure >= 13 && VersionAnterieureA(v, 13, 0, 3, 0, 4);
    case E::ImagesHTML:
        return VersionAnterieureA(v, 13, 0, 5, 2, 4);
    case E::ArchivageALOuverture:
        return v.Majeure >= 11;
    case E::Nombre:
        return false;
    default:
        // Steps without a case above are unconditional. A new enumerator lands here too and runs
        // at each load until it is given a case.
        return true;
    }
}

void TraitementsApresChargement()
{
    if (NumeroBaseCourante != 0)
        return;
    for (size_t i = 0; i < NombreEtapes; ++i) {
        const auto etape = EtapeApresChargement(i);
        // A copy, so a step that registers or removes its own routine does not destroy the
        // function being executed.
        TEtapeApresChargement routine = Etapes()[i];
        if (!routine)
            routine = EtapeDuNoyau(etape);
        // The guard is evaluated just before its step, so it sees what earlier steps have changed.
        if (!routine || !GardeEtapeApresChargement(etape))
            continue;
        try {
            // The call must stay on the left of the test: with the operands swapped,
            // short-circuiting would leave the other steps unexecuted.
            if (routine() && etape == EtapeApresChargement::GroupesDeSalles)
                OuvrirSurListeDesSalles();
        } catch (const std::exception& e) {
            // One step's failure must not keep the base from opening.
            TTraceurParDefaut::Traceur().EcrireLigne("Apres chargement : etape " + std::to_string(i + 1) + " : " +
                                                    e.what());
        }
    }
}

const std::vector<std::string_view>& NomsColonnesCours()
{
    // InsererColonnesImpressionCours addresses this list by index (22 is ColCoursPond, 23 and 24
    // the two export columns), so a name inserted before those shifts its search range.
    static const std::vector<std::string_view> noms{
        "ColCoursBidon",         "ColCoursDuree",          "ColCoursJourHeure",
        "ColCoursPeriodes",      "ColCoursCalendrier",     "ColCoursFractionnable",
        "ColCoursFrequence",     "ColCoursEtat",           "ColCoursNbPlacesPossibles",
        "ColCoursRepartition",   "ColCoursCouleur",        "ColCoursProf",
        "ColCoursMatiere",       "ColCoursClasse",         "ColCoursEffectif",
        "ColCoursGroupeAGenerer", "ColCoursSalle",         "ColCoursSite",
        "ColCoursInterclasse",   "ColCoursDiscipline",     "ColCoursAlt",
        "ColCoursMod",           "ColCoursPond",           "ColCoursStatusExportSolvane",
        "ColCoursStatusExportSTSWEB", ColonneMonoBloc,     ColonneSeancesProfs,
        "ColLibelleCours",       "ColDateDerniereModifCours",
    };
    return noms;
}

void InsererColonnesImpressionCours()
{
    // Running this twice on the same lists would push the following columns by two again and leave
    // a gap, so it relies on the version guard of its step.
    const auto& c = CrochetsDApresChargement();
    const AccesColonnesCours& colonnes = c.Colonnes;
    if (!colonnes.Chercher || !colonnes.Ecrire)
        return;
    const auto& noms = NomsColonnesCours();
    // Highest index where the search for the anchor starts; the export columns come into range
    // only when the program offers them.
    int32_t dernier = 22;
    if (Vrai(c.EchangeSTSWebPropose) && c.OptionPremierEtablissement && c.OptionPremierEtablissement() == 2)
        dernier = 24;
    else if (Vrai(c.ExportSolvanePropose))
        dernier = 23;
    for (int32_t genre = 0; genre <= 1; ++genre) {
        const TDefinitionColonneCours* ancre = nullptr;
        // Goes down from the highest index and stops at the first shown column, so the anchor is
        // the last one in the order of the names, not the one with the greatest Position.
        for (int32_t i = dernier; i >= 0 && !ancre; --i) {
            const TDefinitionColonneCours* d = colonnes.Chercher(genre, noms[size_t(i)]);
            if (d && d->Drapeau == 2)
                ancre = d;
        }
        // A list showing none of these columns is left as it is.
        if (!ancre)
            continue;
        const int32_t a = ancre->Position;
        for (std::string_view nom : noms) {
            if (nom == ColonneMonoBloc || nom == ColonneSeancesProfs)
                continue;
            TDefinitionColonneCours* d = colonnes.Chercher(genre, nom);
            if (d && d->Position > a) {
                // With the anchor at 7, columns at 8 and 9 move to 10 and 11, freeing 8 and 9 for
                // the two print columns; those at 7 or below stay.
                d->Position += 2;
                colonnes.Ecrire(genre, nom, *d);
            }
        }
        if (TDefinitionColonneCours* d = colonnes.Chercher(genre, ColonneMonoBloc)) {
            d->Position = a + 1;
            colonnes.Ecrire(genre, ColonneMonoBloc, *d);
        }
        if (TDefinitionColonneCours* d = colonnes.Chercher(genre, ColonneSeancesProfs)) {
            d->Position = a + 2;
            colonnes.Ecrire(genre, ColonneSeancesProfs, *d);
        }
    }
}

void CorrigerNomsGroupesPrecisions()
{
    const auto& c = CrochetsDApresChargement();
    const AccesPrecisionsCours& p = c.Precisions;
    // Both routines are indispensable here; Corriger and Extraire are optional and tested where
    // they are used.
    if (!p.PourChaqueCoursOrdinaire || !p.NomsGroupesEnDouble)
        return;
    std::vector<uint32_t> corriges;
    p.PourChaqueCoursOrdinaire([&](uint32_t cours) {
        if (!p.NomsGroupesEnDouble(cours))
            return;
        // The search keeps the list sorted and free of duplicates, so a course visited twice is
        // handed over once for extraction.
        auto it = std::lower_bound(corriges.begin(), corriges.end(), cours);
        if (it == corriges.end() || *it != cours)
            corriges.insert(it, cours);
        // The correction is made before the user is asked anything; the answer below governs the
        // extraction alone.
        if (p.Corriger)
            p.Corriger(cours);
    });
    if (corriges.empty())
        return;
    // With no message routine installed the answer is Aucun, so nothing is extracted, yet the
    // corrections remain.
    if (AfficherMessage(true, TraduireCle("WinOldVeCorrectionPreciNomDeGroupe"), "", true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 1) == ResultatMessage::Oui &&
        p.Extraire)
        p.Extraire(corriges);
    // Reached whatever the answer, since the list is not empty and the courses were already handed
    // to the correction.
    if (c.MarquerBaseModifiee)
        c.MarquerBaseModifiee();
}

