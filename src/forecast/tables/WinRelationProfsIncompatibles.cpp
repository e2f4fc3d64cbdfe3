#include "forecast/tables/WinRelationProfsIncompatibles.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Traces.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesAnciennes.h"

#include <cstddef>
#include <cstring>

using namespace cadre;

namespace profs_incompatibles {
namespace {

// In the old single stream, after the services to distribute.
constexpr int32_t RangAncienProfsIncompatibles = 772;

constexpr uint16_t CP1 = offsetof(TRelationProfsIncompatibles, Professeur1),
                   CP2 = offsetof(TRelationProfsIncompatibles, Professeur2);

constexpr PartieCle CleP1P2[] = {{CP1, 4, ComparerCardinaux}, {CP2, 4, ComparerCardinaux}};
constexpr PartieCle CleP2P1[] = {{CP2, 4, ComparerCardinaux}, {CP1, 4, ComparerCardinaux}};
constexpr Index IndexPaires[] = {{true, CleP1P2}, {false, CleP2P1}};

constexpr Champ ChampsPaires[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, CP1, 4, Conversion::Reference, &TableProfesseur, RegleReference::Abandonner},
    {8, 4, CP2, 4, Conversion::Reference, &TableProfesseur, RegleReference::Abandonner},
};
constexpr Disposition DispositionsPaires[] = {{TailleEnregistrementRelationProfsIncompatibles, ChampsPaires}};

constexpr ChampTrace TracePaires[] = {
    {"Professeur1 = %d;", CP1, 4, GenreTrace::Reference, nullptr, &TableProfesseur, 0},
    {"Professeur2 = %d;", CP2, 4, GenreTrace::Reference, nullptr, &TableProfesseur, 1},
};

constexpr ControleReference ReferencesPaires[] = {
    {CP1, &TableProfesseur, false, "NumeroProf1 incorrect pour la relationProfsIncompatibles "},
    {CP2, &TableProfesseur, false, "NumeroProf2 incorrect pour la relationProfsIncompatibles "},
};


// The pairs whose `membre` holds the teacher, each with the teacher of its other side current; his pair
// with himself only when asked.
bool ParcourirCote(int32_t index, uint16_t membre, uint32_t professeur, uint16_t membreAutre, bool avecLuiMeme,
                   const std::function<bool()>& action)
{
    return ParcourirDepuisCleAvecLien(
        TableRelationProfsIncompatibles, index, [&](void* a) { Poser32(a, membre, professeur); },
        [&](const void* a) { return Lire32(a, membre) == professeur; }, membreAutre, TableProfesseur, [&] {
            const TRelationProfsIncompatibles* r = RelationProfsIncompatiblesCourante();
            if (!avecLuiMeme && r->Professeur1 == r->Professeur2)
                return false;
            return action();
        });
}

std::string TracePaire() { return TracerRelationProfsIncompatiblesCourante(1); }

} // namespace
} // namespace profs_incompatibles

using namespace profs_incompatibles;

const Table TableRelationProfsIncompatibles{
    .nom = "RELATIONPROFSINCOMPATIBLES",
    .module = 0x2D,
    .tailleArticle = sizeof(TRelationProfsIncompatibles),
    .index = IndexPaires,
    .dispositions = DispositionsPaires,
    // A pair present in the destination is matched, not added.
    .membreCle = CP1,
    .largeurCle = 8,
    .libelle = "RelationProfsIncompatibles",
    .trace = TracePaires,
    .correctionImpossible = "Correction impossible pour la relationProfsIncompatibles ",
    .references = ReferencesPaires,
    .parDefaut = ModeDefauts::Vide,
    .etat = EtatDe<TRelationProfsIncompatibles>,
    .verifierCourant = VerifierRelationProfsIncompatiblesCourante,
};

void DeclarerTableRelationProfsIncompatibles(TNetBase& base) { Declarer(TableRelationProfsIncompatibles, base); }

void InscrireTableRelationProfsIncompatibles()
{
    VOK_UNITE_INSCRITE();
    TracerDansLeFichierDuProgramme("Initialisation du module WinRelationProfsIncompatibles.");
    InscrireDeclarationTable(TableRelationProfsIncompatibles.nom, DeclarerTableRelationProfsIncompatibles);
    InscrireLecteurAncien(RangAncienProfsIncompatibles, TableRelationProfsIncompatibles,
                          LireRelationsProfsIncompatibles);
    // A deleted teacher takes every pair naming him, his pair with himself included.
    InscrireEtapeSuppression(TableProfesseur, RangSuppressionProfesseur::RelationsPrevisionnelles, [](uint32_t p) {
        ParcourirProfsIncompatiblesDuProfesseur(
            p, [] { return SupprimerRelationProfsIncompatiblesCourante(), false; }, true);
    });
    // His pair with himself names no one else.
    InscrireSondeUtilisation(TableProfesseur, BitUtilisationProfesseur::RelationsProfIncompatibles,
                             [](uint32_t p) { return ParcourirProfsIncompatiblesDuProfesseur(p, [] { return true; }, false); });
}

TRelationProfsIncompatibles* RelationProfsIncompatiblesCourante()
{
    return Article<TRelationProfsIncompatibles>(TableRelationProfsIncompatibles);
}

uint32_t NombreRelationsProfsIncompatibles() { return Nombre(TableRelationProfsIncompatibles); }

void LireRelationsProfsIncompatibles(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    if (!VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1)) {
        LireBlocAncienFormat(TableRelationProfsIncompatibles, flux, nombre, ajouter,
                             DispositionCourante(TableRelationProfsIncompatibles));
        return;
    }
    flux.ExigerReste(nombre, TailleEnregistrementRelationProfsIncompatiblesAncien);
    TRelationProfsIncompatibles* r = RelationProfsIncompatiblesCourante();
    if (!ajouter || !r) {
        flux.Sauter(size_t(nombre) * TailleEnregistrementRelationProfsIncompatiblesAncien);
        return;
    }
    const uint32_t contexte = ContexteTable(TableRelationProfsIncompatibles.nom);
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
        // Both teachers are ranks of the old stream's combined resources.
        uint32_t p1 = flux.Lire32();
        uint32_t p2 = flux.Lire32();
        if (!AppliquerTranslation(p1, ContexteRessourcesAnciennes) ||
            !AppliquerTranslation(p2, ContexteRessourcesAnciennes) || !ProfesseurNommeExiste(p1) || !ProfesseurNommeExiste(p2))
            continue;
        std::memset(r, 0, sizeof *r);
        r->Professeur1 = p1;
        r->Professeur2 = p2;
        if (AjouterRelationProfsIncompatiblesCourante())
            AjouterTranslation(contexte, rang, XiNumeroCourant(r));
        else
            XiResultat = -2;
        ControlerChargement();
    }
}

void ViderRelationProfsIncompatibles()
{
    if (TRelationProfsIncompatibles* r = RelationProfsIncompatiblesCourante())
        std::memset(r, 0, sizeof *r);
}

bool AjouterRelationProfsIncompatiblesCourante() { return AjouterCourant(TableRelationProfsIncompatibles); }

bool AjouterRelationProfsIncompatibles(uint32_t professeur1, uint32_t professeur2)
{
    if (!ProfesseurNommeExiste(professeur1) || !ProfesseurNommeExiste(professeur2))
        return false;
    return Creer(TableRelationProfsIncompatibles, [&](void* a) {
        auto* r = static_cast<TRelationProfsIncompatibles*>(a);
        r->Professeur1 = professeur1;
        r->Professeur2 = professeur2;
    });
}

bool SupprimerRelationProfsIncompatiblesCourante(bool sansConfirmation)
{
    return SupprimerCourant(TableRelationProfsIncompatibles, sansConfirmation);
}

bool ChercherRelationProfsIncompatibles(uint32_t professeur1, uint32_t professeur2)
{
    return ChercherCle<TRelationProfsIncompatibles>(TableRelationProfsIncompatibles,
                                                    IndexRelationProfsIncompatibles::Premier,
                                                    [&](TRelationProfsIncompatibles& r) {
                                                        std::memset(&r, 0, sizeof r);
                                                        r.Professeur1 = professeur1;
                                                        r.Professeur2 = professeur2;
                                                    });
}

bool SontProfsIncompatibles(uint32_t professeurA, uint32_t professeurB)
{
    if (professeurB == 0)
        return ProfesseurAIncompatibilite(professeurA);
    return professeurA != 0 && SansChangerCourant(TableRelationProfsIncompatibles, [&] {
               return ChercherRelationProfsIncompatibles(professeurA, professeurB) ||
                      ChercherRelationProfsIncompatibles(professeurB, professeurA);
           });
}

bool ProfesseurCourantAutoIncompatible()
{
    void* h = Handle(TableProfesseur);
    const uint32_t p = h ? XiNumeroCourant(h) : 0;
    return p != 0 && ChercherRelationProfsIncompatibles(p, p);
}

bool ProfesseurAIncompatibilite(uint32_t professeur)
{
    return professeur != 0 && ParcourirProfsIncompatiblesDuProfesseur(professeur, [] { return true; }, false);
}

bool ParcourirProfsIncompatiblesDuProfesseur(uint32_t professeur, const std::function<bool()>& action,
                                             bool avecLuiMeme)
{
    return ParcourirCote(IndexRelationProfsIncompatibles::Premier, CP1, professeur, CP2, avecLuiMeme, action) ||
           ParcourirCote(IndexRelationProfsIncompatibles::Second, CP2, professeur, CP1, avecLuiMeme, action);
}

bool ParcourirProfsIncompatiblesDuProfesseurCourant(const std::function<bool()>& action, bool avecLuiMeme)
{
    void* h = Handle(TableProfesseur);
    return h && ParcourirProfsIncompatiblesDuProfesseur(XiNumeroCourant(h), action, avecLuiMeme);
}

bool VerifierRelationProfsIncompatiblesCourante(bool reparer, bool signaler)
{
    TRelationProfsIncompatibles* r = RelationProfsIncompatiblesCourante();
    if (!r || XiNumeroCourant(r) == 0)
        return true;
    const std::string impossible = TableRelationProfsIncompatibles.correctionImpossible;
    auto supprimer = [] { SupprimerRelationProfsIncompatiblesCourante(); };
    return VerifierAvecReparation(reparer, signaler, ReferencesPaires[0].incorrect, impossible,
                                  [r] { return ProfesseurNommeExiste(r->Professeur1); }, [] {}, TracePaire, supprimer) &&
           VerifierAvecReparation(reparer, signaler, ReferencesPaires[1].incorrect, impossible,
                                  [r] { return ProfesseurNommeExiste(r->Professeur2); }, [] {}, TracePaire, supprimer);
}

bool VerifierRelationsProfsIncompatibles(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableRelationProfsIncompatibles, VerifierRelationProfsIncompatiblesCourante, reparer,
                                 signaler);
}

std::string TracerRelationProfsIncompatiblesCourante(uint64_t champs, const std::string& suffixe,
                                                     int32_t indentation, bool idents, bool recursif)
{
    return TracerCourant(TableRelationProfsIncompatibles, champs, suffixe, recursif, idents, indentation);
}
