/*
 * Works out, for the current course, the facts that decide whether STS-Web can take it, and turns
 * them into diagnostic bits and an export state. FaitsCoursCourantSTS gathers the facts,
 * DiagnosticCoursSTS filters them through a mask, and EtatExportCoursSTS reduces them to a state;
 * the last function plugs these into the hooks of the course lists. They all work on the shared
 * current record of the course table, which walking the resources moves. The course is therefore
 * copied first and read again between steps.
 */
#include "exchange/sts/DiagnosticsSTS.h"

#include "courses/GroupesDeCours.h"
#include "courses/StatutsExportCours.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/ConformiteMEF.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/base/Crochets.h"
#include "lists/LignesSelection.h"
#include "lists/WinTri.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/courses/TextesCours.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinRelationCoursRessource.h"

#include <set>
#include <vector>

namespace diagnostics_sts {
namespace {

using G = TGenreRessource;

// The GEP modality found by the code of the course modality; 0 when none. The positions are kept.
uint32_t ModaliteGEPDuCode(uint32_t modalite, bool& trouvee)
{
    // Remains false when "CG" stands in, so a caller can get a usable number and still know that
    // the course's own code was missing.
    trouvee = false;
    if (!ModaliteExiste(modalite))
        return 0;
    void* h = cadre::Handle(TableModaliteGEP);
    if (h == nullptr)
        return 0;
    // Restores the table's position on leaving; the current number is read while the guard still
    // holds, so the record found is the one returned.
    XiPositionGuard garde(h);
    if (ChercherModaliteGEPParCode(CodeModalite(modalite))) {
        trouvee = true;
        return XiNumeroCourant(h);
    }
    return ChercherModaliteGEPParCode("CG") ? XiNumeroCourant(h) : 0;
}

// The weighting of the current course that STS-Web refuses: 0 none, 1 a rate of 0, 2 another. The teacher
// relations' own weightings when the course has any, else the course's.
uint8_t PonderationRefusee(const TCours& c)
{
    std::vector<uint32_t> ponderations;
    ParcourirRessourcesDeGenreDuCoursCourant(
        uint8_t(G::Professeur),
        [&](const TVisiteRessource&) {
            // Relations with a weighting of 0 are left out. If all are, the course's own weighting
            // is tested instead, even when that is 0 too.
            if (const auto* r = cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource);
                r != nullptr && r->Ponderation != 0)
                ponderations.push_back(uint32_t{r->Ponderation});
            return 0;
        },
        nullptr, c.DomainePotentiel, true, true);
    if (ponderations.empty())
        ponderations.push_back(uint32_t{c.Ponderation});
    // The first refused weighting decides the result; later ones are not looked at.
    for (uint32_t p : ponderations) {
        bool nulle = false;
        if (!PonderationConnueDeSTSWEB(p, true, nulle))
            return nulle ? 1 : 2;
    }
    return 0;
}

// The current course copied, with its table and number: the walks move the table's current record, which each
// step reads back.
struct TCoursCourantSTS {
    // The order of these three fields matters: the copy is initialised from the table and the
    // number, so both must be declared before it. Without a course the copy is a blank one, and
    // Present must be checked before Revenir.
    TCours* Table = TableCoursCourante();
    uint32_t Numero = CoursCourant();
    TCours Copie = Table != nullptr && Numero != 0 ? *Table : TCours{};

    bool Present() const { return Table != nullptr && Numero != 0; }
    void Revenir() const { XiLireArticle(Table, Numero); }
};

} // namespace
} // namespace diagnostics_sts

using namespace diagnostics_sts;

bool ModaliteCoursSTS(uint32_t modalite, std::string& code)
{
    bool trouvee = false;
    const uint32_t gep = ModaliteGEPDuCode(modalite, trouvee);
    code = gep != 0 ? CodeModaliteGEP(gep) : std::string();
    return trouvee;
}

bool CoEnseignementModaliteSTS(uint32_t modalite)
{
    bool trouvee = false;
    const uint32_t gep = ModaliteGEPDuCode(modalite, trouvee);
    return gep != 0 && cadre::SurArticle(TableModaliteGEP, gep, false,
                                         [](void* h) { return static_cast<TModaliteGEP*>(h)->CoEns != 0; });
}

// Eliminates cases from the course's rooms, modality, public and precisions, then compares the
// teachers' subjects. `plusieursMatieres` tells that at least one teacher relation carries a
// subject, and can be true when the result is false.
bool EstCoEnseignementSTS(bool parClasse, bool& plusieursMatieres)
{
    plusieursMatieres = false;
    const TCoursCourantSTS cours;
    if (!cours.Present())
        return false;
    const TCours& c = cours.Copie;
    const TypeDomaineHebdomadaire& s = c.DomainePotentiel;
    if (NombreRessourcesDeGenreDuCoursCourant(uint8_t(G::Salle), s) > 1 || !CoEnseignementModaliteSTS(c.Modalite))
        return false;
    if (parClasse) {
        const uint32_t groupes = NombreRessourcesDeGenreDuCoursCourant(uint8_t(G::Groupe), s);
        const uint32_t classes = NombreRessourcesDeGenreDuCoursCourant(uint8_t(G::Classe), s) +
                                 NombreRessourcesDeGenreDuCoursCourant(uint8_t(G::PartieDeClasse), s);
        // One group is enough whatever the classes beside it; without a group there must be
        // exactly one class or part of class. One group with three classes passes, no group with
        // two classes does not.
        if (!(groupes == 1 || (groupes == 0 && classes == 1)))
            return false;
    }
    if (NombrePrecisionsDuCoursCourant() != 0 || c.ModeRepartition != 0)
        return false;
    uint32_t relations = 0;
    std::set<uint32_t> matieres;
    uint32_t avecMatiere = 0;
    ParcourirRessourcesDeGenreDuCoursCourant(
        uint8_t(G::Professeur),
        [&](const TVisiteRessource&) {
            ++relations;
            // A relation whose subject is the unnamed one counts as a teacher without a subject.
            if (const auto* r = cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource);
                r != nullptr && r->Matiere != 0 && r->Matiere != MatiereSansNom()) {
                ++avecMatiere;
                matieres.insert(uint32_t{r->Matiere});
            }
            return 0;
        },
        nullptr, s, true, true);
    cours.Revenir();
    if (relations < 2)
        return false;
    // Two or more teachers with no subject of their own are plain co-teaching.
    if (avecMatiere == 0)
        return true;
    plusieursMatieres = true;
    // Each teacher must have a subject and no two may share one. Three teachers with subjects A, B
    // and A give 3 relations but a set of 2, hence false.
    return avecMatiere == relations && matieres.size() == relations;
}

// Without a current course the facts keep their default values. Each Revenir puts the course back
// as the current record before the next step that reads it; a new fact that walks a table needs
// the same.
TFaitsCoursSTS FaitsCoursCourantSTS(bool plusieursEtablissements, bool coEnseignementParClasse)
{
    TFaitsCoursSTS f;
    const TCoursCourantSTS cours;
    if (!cours.Present())
        return f;
    const TCours& c = cours.Copie;
    const TypeDomaineHebdomadaire& s = c.DomainePotentiel;
    f.Pere = c.Parente == ParenteCours::Pere;
    f.AutreEtablissement = plusieursEtablissements && !CoursCourantDEtablissement(EtablissementCourant());
    cours.Revenir();
    f.NombreProfesseurs = int32_t(NombreRessourcesDeGenreDuCoursCourant(uint8_t(G::Professeur), s));
    bool plusieursMatieres = false;
    f.CoEnseignement = EstCoEnseignementSTS(coEnseignementParClasse, plusieursMatieres);
    cours.Revenir();
    f.SansEleves = NombreRessourcesDeGenreDuCoursCourant(uint8_t(G::Classe), s) == 0 &&
                   NombreRessourcesDeGenreDuCoursCourant(uint8_t(G::PartieDeClasse), s) == 0;
    f.PonderationRefusee = PonderationRefusee(c);
    cours.Revenir();
    // The MEF check is skipped for a course of another establishment, which therefore does not get
    // this fact as well.
    f.MEFNonConforme = !f.AutreEtablissement && CoursCourantNonConformeMEF();
    cours.Revenir();
    std::string code;
    f.ModaliteTrouvee = ModaliteCoursSTS(c.Modalite, code);
    return f;
}

uint16_t DiagnosticCoursSTS(bool plusieursEtablissements, uint16_t masque, bool coEnseignementParClasse)
{
    // An empty mask can give no bit, so the walks through the course's resources are spared.
    if (masque == 0)
        return 0;
    return TImportExport::DiagnosticDesFaits(FaitsCoursCourantSTS(plusieursEtablissements, coEnseignementParClasse),
                                             masque);
}

void EtatExportCoursSTS(uint8_t& etat, uint16_t& bits)
{
    etat = 0;
    bits = 0;
    if (TableCoursCourante() == nullptr || CoursCourant() == 0)
        return;
    // The co-teaching test applies its class and group condition to courses that are not simple.
    // The establishment test is switched off by the false passed below.
    const bool parClasse = !TestCoursSimple(CoursCourant());
    TImportExport::EtatExportDesDiagnostics(DiagnosticCoursSTS(false, TImportExport::MasqueDiagnostics, parClasse),
                                            etat, bits);
}

// Each hook captures nothing and evaluates the current course when it is called, so the lists must
// have made their course current first.
void InscrireDiagnosticsSTS()
{
    VOK_UNITE_INSCRITE();
    auto& statuts = CrochetsDesStatutsExportCours();
    statuts.EvaluerSTSCoursCourant = [] {
        TEtatExportSTS e;
        EtatExportCoursSTS(e.Statut, e.Diagnostics);
        return e;
    };
    statuts.TexteDiagnosticSTS = [](int32_t bit) { return TImportExport::LibelleDiagnostic(bit); };
    // A course of several teachers that STS-Web cannot take as it stands (a complex course).
    CrochetsDesGroupesCours().CoursAPlusieursProfesseursSTSWeb = [] {
        // The mask asks for bit 2 alone, so the result is either 4 or 0.
        return (DiagnosticCoursSTS(false, 1u << 2, true) & (1u << 2)) != 0;
    };
    CrochetsDuTriListes().EtatExportSTSCoursCourant = [] {
        uint8_t etat = 0;
        uint16_t bits = 0;
        EtatExportCoursSTS(etat, bits);
        return etat;
    };
    // The group that the course's GEP name designates, by its place in the groups' index 6.
    CrochetsDuTriListes().PositionGroupeAGenerer = []() -> uint32_t {
        TCours* h = TableCoursCourante();
        void* g = cadre::Handle(groupes::TableGroupe);
        if (h == nullptr || g == nullptr || CoursCourant() == 0)
            return 0;
        std::string nom;
        TexteGroupeGEPDuCours(h->DomainePotentiel, nom);
        if (nom.empty())
            return 0;
        XiPositionGuard garde(g);
        // The place in index 6 is computed before the guard puts the group table back. 0 stands
        // for no course, no name or no such group.
        return groupes::ChercherGroupeDeNom(nom) ? XiPositionDeArticle(g, XiNumeroCourant(g), 6) : 0;
    };
    CrochetsDesLignesSelection().ControleSTSWeb = [] { return OptionPremierEtablissement() == 2; };
}
