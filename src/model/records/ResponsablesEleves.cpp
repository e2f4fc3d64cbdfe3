#include "model/records/ResponsablesEleves.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/Conversion.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

using namespace cadre;

namespace {

using L = TResponsablesEleve;

using IndexLien = IndexPaireResponsables<VOK_MEMBRE(L, Eleve), VOK_MEMBRE(L, Responsable1), VOK_MEMBRE(L, Responsable2)>;

#define GARDIEN(p, champ) p, 4, VOK_REFERENCE(L, champ, TableResponsable, AbandonnerSiInconnue)
constexpr Champ Champs44[] = {{0, 4, MembreIdent, 4},
                              {4, 4, VOK_MEMBRE(L, NumeroEREGEP), 4},
                              {8, 4, VOK_MEMBRE(L, NbEnfantsACharge), 4},
                              {12, 4, VOK_MEMBRE(L, NbEnfantsSecondDegre), 4},
                              {16, 4, VOK_MEMBRE(L, NbEnfantsEtablissement), 4},
                              {GARDIEN(20, Responsable1)},
                              {24, 1, VOK_MEMBRE(L, Responsable1Convoque), 1},
                              {GARDIEN(28, Responsable2)},
                              {32, 1, VOK_MEMBRE(L, Responsable2Convoque), 1},
                              {36, 4, VOK_MEMBRE(L, Eleve), 4, Conversion::Reference, &TableEleve, RegleReference::Abandonner},
                              {40, 1, VOK_MEMBRE(L, RencontresSeparees), 1}};
#undef GARDIEN
constexpr Disposition DispositionsLien[] = {{44, Champs44}};

L* ResponsablesElevesCourant() { return Article<L>(TableResponsablesEleve); }
const L& Lv(const void* a) { return *static_cast<const L*>(a); }

// A link naming nobody is not copied; a student that already has its link keeps it.
bool PreparerFusionResponsablesEleves(void* article, const TypeTransfertBases&)
{
    L& l = *static_cast<L*>(article);
    if (l.Responsable1 == 0 && l.Responsable2 == 0)
        return false;
    // The record is packed: its references are translated in aligned copies.
    uint32_t responsable1 = l.Responsable1, responsable2 = l.Responsable2, eleve = l.Eleve;
    if (!TraduireOptionnelle(responsable1, TableResponsable.nom) || !TraduireOptionnelle(responsable2, TableResponsable.nom) || eleve == 0 ||
        !TraduireOptionnelle(eleve, TableEleve.nom))
        return false;
    l.Responsable1 = responsable1, l.Responsable2 = responsable2, l.Eleve = eleve;
    return true;
}

constexpr ChampTrace TraceLien[] = {
    {"NumeroEREGEP = %d;", VOK_MEMBRE(L, NumeroEREGEP), 4, GenreTrace::Entier},
    {"NbEnfantsACharge = %d;", VOK_MEMBRE(L, NbEnfantsACharge), 4, GenreTrace::Entier},
    {"NbEnfantsSecondDegre = %d;", VOK_MEMBRE(L, NbEnfantsSecondDegre), 4, GenreTrace::Entier},
    {"NbEnfantsEtablissement = %d;", VOK_MEMBRE(L, NbEnfantsEtablissement), 4, GenreTrace::Entier},
    {"Responsable = %d;", VOK_MEMBRE(L, Responsable1), 4, GenreTrace::Reference, nullptr, &TableResponsable},
    {"Responsable = %d;", VOK_MEMBRE(L, Responsable2), 4, GenreTrace::Reference, nullptr, &TableResponsable},
    {"Eleve = %d;", VOK_MEMBRE(L, Eleve), 4, GenreTrace::Reference, nullptr, &TableEleve},
    {"RencontresSeparees = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::string(Lv(a).RencontresSeparees ? "vrai" : "faux"); }},
};

constexpr uint64_t BitResponsablesEleves(int n) { return uint64_t(1) << n; }

bool ChangerReferenceResponsablesEleves(uint8_t variante, uint16_t membre, uint32_t valeur)
{
    return ModifierChamp32(TableResponsablesEleve, variante, membre, valeur);
}

bool ChangerOctet(uint8_t variante, uint16_t membre, bool valeur)
{
    return ModifierCourant(TableResponsablesEleve, variante,
                           [&](void* a) { static_cast<uint8_t*>(a)[membre] = valeur ? 1 : 0; });
}

uint32_t EleveCourantResponsablesEleves()
{
    void* h = Handle(TableEleve);
    return h ? XiNumeroCourant(h) : 0;
}

uint32_t ResponsableCourant()
{
    void* h = Handle(TableResponsable);
    return h ? XiNumeroCourant(h) : 0;
}

// The routine on the link of the student, when it has one; positions restored.
template <class R, class F>
R SurLien(uint32_t eleve, R defaut, F f)
{
    void* h = Handle(TableResponsablesEleve);
    if (!h || eleve == 0)
        return defaut;
    XiPositionGuard garde(h);
    if (!ChercherResponsablesEleve(eleve))
        return defaut;
    return f(*ResponsablesElevesCourant());
}

bool ParcourirGardiens(int32_t quels, uint32_t eleve, bool convoques, const TRoutineLien& routine)
{
    uint32_t gardiens[2] = {0, 0};
    if (!SurLien(eleve, false, [&](const L& l) {
            if ((quels & 1) && (!convoques || l.Responsable1Convoque))
                gardiens[0] = l.Responsable1;
            if ((quels & 2) && (!convoques || l.Responsable2Convoque))
                gardiens[1] = l.Responsable2;
            return true;
        }))
        return false;
    void* h = Handle(TableResponsable);
    if (!h)
        return false;
    XiPositionGuard garde(h);
    for (uint32_t r : gardiens)
        if (r != 0 && XiLireArticle(h, r) && routine())
            return true;
    return false;
}

void ListerResponsablesEleves(int32_t quels, uint32_t eleve, bool convoques, TListeCardinaux& liste)
{
    ParcourirGardiens(quels, eleve, convoques, [&] {
        AjouterDansListeTrieeSansDoublon(ResponsableCourant(), liste);
        return false;
    });
}

uint32_t Gardien(uint32_t eleve, int rang)
{
    return SurLien(eleve, 0u, [&](const L& l) {
        const uint32_t r = rang == 1 ? l.Responsable1 : l.Responsable2;
        return ResponsableExiste(r) ? r : 0u;
    });
}

bool ChercherGardien(uint32_t eleve, int rang)
{
    const uint32_t r = Gardien(eleve, rang);
    return r != 0 && Chercher(TableResponsable, r);
}

// Step of the deletion of a guardian: it leaves every link that names it.
void RetirerDesLiens(uint32_t responsable)
{
    ParcourirLiensDeResponsable(responsable, [] {
        RetirerResponsableCourantDuLien();
        return false;
    });
}

constexpr Lien LiensResponsablesEleve[] = {
    {.nom = "Responsable1", .membre = VOK_MEMBRE(L, Responsable1), .cible = &TableResponsable},
    {.nom = "Responsable2", .membre = VOK_MEMBRE(L, Responsable2), .cible = &TableResponsable},
};

} // namespace

const Table TableResponsablesEleve{
    .nom = "RESPONSABLESELEVE",
    .module = 0x43,
    .tailleArticle = sizeof(L),
    .index = IndexLien::index,
    .dispositions = DispositionsLien,
    // Merges keep the destination's link of the student.
    .membreCle = VOK_MEMBRE(L, Eleve),
    .largeurCle = 4,
    .libelle = "ResponsablesEleve",
    .trace = TraceLien,
    .champsIdentifiants = 1,
    .liens = LiensResponsablesEleve,
    .parDefaut = ModeDefauts::Vide,
    .preparerFusion = PreparerFusionResponsablesEleves,
    .etat = EtatDe<L>,
    .verifierCourant = VerifierResponsablesEleveCourant,
};

// The guardian's deletion steps before it (meetings, councils, letters...) come with their units.
constexpr int32_t RangSuppressionLiensDuResponsable = 80;
constexpr uint32_t BitUtilisationLiens = BitUtilisationResponsable::LiensEleves;

void InscrireTableResponsablesEleve()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableResponsablesEleve);
    InscrireEtapeSuppression(TableResponsable, RangSuppressionLiensDuResponsable, RetirerDesLiens);
    InscrireSondeUtilisation(TableResponsable, BitUtilisationLiens, [](uint32_t responsable) {
        return ParcourirLiensDeResponsable(responsable, [] { return true; });
    });
    InscrireEtapeConversion(EtapeConversion::Responsables,
                            [](const TContexteConversion&) { SupprimerResponsablesSansEleve(); });
    InscrireEtapeSuppression(TableEleve, RangSuppressionEleve::Responsable1,
                             [](uint32_t eleve) { DetacherResponsableDeEleve(eleve, 1); });
    InscrireEtapeSuppression(TableEleve, RangSuppressionEleve::Responsable2,
                             [](uint32_t eleve) { DetacherResponsableDeEleve(eleve, 2); });
    InscrireEtapeSuppression(TableEleve, RangSuppressionEleve::LienResponsables, [](uint32_t eleve) {
        if (ChercherResponsablesEleve(eleve))
            SupprimerResponsablesEleveCourant(true);
    });
}

void DetacherResponsableDeEleve(uint32_t eleve, int32_t rang)
{
    if (!ChercherResponsablesEleve(eleve))
        return;
    const uint32_t responsable = rang == 1 ? ResponsablesElevesCourant()->Responsable1 : ResponsablesElevesCourant()->Responsable2;
    if (responsable == 0)
        return;
    bool autreEleve = false;
    ParcourirLiensDeResponsable(responsable, [&] {
        autreEleve = ResponsablesElevesCourant()->Eleve != eleve;
        return autreEleve;
    });
    if (!autreEleve) {
        // Its only student goes: the guardian goes with its own cascade, which also empties this link.
        if (cadre::Chercher(TableResponsable, responsable))
            SupprimerResponsableCourant();
        return;
    }
    // Meetings about this student come with the meetings' unit; here the guardian leaves the link.
    if (!ChercherResponsablesEleve(eleve))
        return;
    if (rang == 1)
        ModifierResponsable1ResponsablesEleveCourant(0);
    else
        ModifierResponsable2ResponsablesEleveCourant(0);
    if (ResponsablesElevesCourant()->Responsable1 == 0 && ResponsablesElevesCourant()->Responsable2 == 0)
        SupprimerResponsablesEleveCourant(false);
}

bool ChercherResponsablesEleveCourant() { return ChercherResponsablesEleve(EleveCourantResponsablesEleves()); }

bool ChercherResponsablesEleve(uint32_t eleve)
{
    L* l = ResponsablesElevesCourant();
    if (!l || eleve == 0)
        return false;
    std::memset(l, 0, sizeof(L));
    l->Eleve = eleve;
    XiChercher(l, 3);
    return XiResultat == 1;
}

bool Responsable1ConvoqueEleve(uint32_t e)
{
    return SurLien(e, false, [](const L& l) { return l.Responsable1Convoque != 0; });
}
bool Responsable2ConvoqueEleve(uint32_t e)
{
    return SurLien(e, false, [](const L& l) { return l.Responsable2Convoque != 0; });
}
bool RencontresSepareesEleve(uint32_t e)
{
    return SurLien(e, false, [](const L& l) { return l.RencontresSeparees != 0; });
}

int32_t RangResponsableCourantDansLien()
{
    const L* l = ResponsablesElevesCourant();
    const uint32_t r = ResponsableCourant();
    if (!l || r == 0)
        return 0;
    return l->Responsable1 == r ? 1 : l->Responsable2 == r ? 2 : 0;
}

int32_t RangResponsableEleve(uint32_t responsable, uint32_t eleve)
{
    if (responsable == 0)
        return 0;
    return SurLien(eleve, 0, [&](const L& l) {
        return l.Responsable1 == responsable ? 1 : l.Responsable2 == responsable ? 2 : 0;
    });
}

int32_t SituationResponsablesEleveCourant() { return SituationResponsablesEleve(EleveCourantResponsablesEleves()); }

int32_t SituationResponsablesEleve(uint32_t eleve)
{
    return SurLien(eleve, 0, [](const L& l) {
        const int nombre = (l.Responsable1 != 0) + (l.Responsable2 != 0);
        if (nombre == 0)
            return 0;
        return nombre == 2 && l.RencontresSeparees ? 2 : 1;
    });
}

bool EstResponsable1DuLienCourant(uint32_t responsable)
{
    const L* l = ResponsablesElevesCourant();
    return l && responsable != 0 && l->Responsable1 == responsable;
}

bool CreerResponsablesEleve(uint32_t eleve)
{
    if (!ResponsablesElevesCourant() || !EleveExiste(eleve))
        return false;
    return Creer(TableResponsablesEleve, [&](void* a) { static_cast<L*>(a)->Eleve = eleve; });
}

bool AjouterResponsablesEleveCourant() { return AjouterCourant(TableResponsablesEleve); }

bool ModifierResponsable1ResponsablesEleveCourant(uint32_t r)
{
    return (r == 0 || ResponsableExiste(r)) && ChangerReferenceResponsablesEleves(0x06, VOK_MEMBRE(L, Responsable1), r);
}
bool ModifierResponsable2ResponsablesEleveCourant(uint32_t r)
{
    return (r == 0 || ResponsableExiste(r)) && ChangerReferenceResponsablesEleves(0x08, VOK_MEMBRE(L, Responsable2), r);
}
bool ModifierRencontresSepareesCourant(bool v) { return ChangerOctet(0x0C, VOK_MEMBRE(L, RencontresSeparees), v); }
bool ModifierResponsable1ConvoqueCourant(bool v) { return ChangerOctet(0x0E, VOK_MEMBRE(L, Responsable1Convoque), v); }
bool ModifierResponsable2ConvoqueCourant(bool v) { return ChangerOctet(0x10, VOK_MEMBRE(L, Responsable2Convoque), v); }
bool ModifierNumeroEREGEPCourant(int32_t numero)
{
    return ModifierCourant(TableResponsablesEleve, 0x12, [&](void* a) { static_cast<L*>(a)->NumeroEREGEP = numero; });
}

bool SupprimerResponsablesEleveCourant(bool forcer) { return SupprimerCourant(TableResponsablesEleve, forcer); }

bool RetirerResponsableCourantDuLien()
{
    L* l = ResponsablesElevesCourant();
    const uint32_t r = ResponsableCourant();
    if (!l || r == 0)
        return false;
    if (l->Responsable1 == r && !ModifierResponsable1ResponsablesEleveCourant(0))
        return false;
    if (l->Responsable2 == r && !ModifierResponsable2ResponsablesEleveCourant(0))
        return false;
    if (l->Responsable1 == 0 && l->Responsable2 == 0)
        return SupprimerResponsablesEleveCourant(false);
    return true;
}

bool ParcourirLiensDeResponsable(uint32_t responsable, const TRoutineLien& routine)
{
    if (responsable == 0)
        return false;
    // The guardian stays current for the routines that act on it.
    void* h = Handle(TableResponsable);
    if (!h)
        return false;
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, responsable))
        return false;
    return ParcourirValeur(TableResponsablesEleve, 4, VOK_MEMBRE(L, Responsable1), responsable, routine) ||
           ParcourirValeur(TableResponsablesEleve, 5, VOK_MEMBRE(L, Responsable2), responsable, routine);
}

bool ParcourirLiensDuResponsableCourant(const TRoutineLien& routine)
{
    return ParcourirLiensDeResponsable(ResponsableCourant(), routine);
}

bool ParcourirLiensDEleve(uint32_t eleve, const TRoutineLien& routine)
{
    return eleve != 0 && ParcourirValeur(TableResponsablesEleve, 3, VOK_MEMBRE(L, Eleve), eleve, routine);
}

bool ParcourirLiensDeLEleveCourant(const TRoutineLien& routine) { return ParcourirLiensDEleve(EleveCourantResponsablesEleves(), routine); }

bool ParcourirEnfantsDeResponsable(uint32_t responsable, const TRoutineLien& routine)
{
    void* h = Handle(TableEleve);
    if (!h)
        return false;
    XiPositionGuard garde(h);
    return ParcourirLiensDeResponsable(responsable, [&] {
        return XiLireArticle(h, ResponsablesElevesCourant()->Eleve) && routine();
    });
}

bool ParcourirEnfantsDuResponsableCourant(const TRoutineLien& routine)
{
    return ParcourirEnfantsDeResponsable(ResponsableCourant(), routine);
}

bool ParcourirResponsablesDEleve(int32_t quels, uint32_t eleve, const TRoutineLien& routine)
{
    return ParcourirGardiens(quels, eleve, false, routine);
}
bool ParcourirResponsablesConvoquesDEleve(int32_t quels, uint32_t eleve, const TRoutineLien& routine)
{
    return ParcourirGardiens(quels, eleve, true, routine);
}
bool ParcourirResponsablesDeLEleveCourant(int32_t quels, const TRoutineLien& routine)
{
    return ParcourirGardiens(quels, EleveCourantResponsablesEleves(), false, routine);
}

uint32_t NombreResponsablesEleve(int32_t quels, uint32_t eleve)
{
    uint32_t nombre = 0;
    ParcourirGardiens(quels, eleve, false, [&] {
        ++nombre;
        return false;
    });
    return nombre;
}

void ListeResponsablesEleveCourant(int32_t quels, TListeCardinaux& liste) { ListerResponsablesEleves(quels, EleveCourantResponsablesEleves(), false, liste); }
void ListeResponsablesEleve(int32_t quels, uint32_t eleve, TListeCardinaux& liste) { ListerResponsablesEleves(quels, eleve, false, liste); }
void ListeResponsablesConvoquesEleve(int32_t quels, uint32_t eleve, TListeCardinaux& liste)
{
    ListerResponsablesEleves(quels, eleve, true, liste);
}

bool ChercherResponsable1EleveCourant() { return ChercherResponsablesEleveCourant() && ChercherGardien(EleveCourantResponsablesEleves(), 1); }
bool ChercherResponsable2EleveCourant() { return ChercherResponsablesEleveCourant() && ChercherGardien(EleveCourantResponsablesEleves(), 2); }
bool ChercherResponsable1Eleve(uint32_t eleve) { return ChercherResponsablesEleve(eleve) && ChercherGardien(eleve, 1); }
bool ChercherResponsable2Eleve(uint32_t eleve) { return ChercherResponsablesEleve(eleve) && ChercherGardien(eleve, 2); }
uint32_t Responsable1EleveCourant() { return Gardien(EleveCourantResponsablesEleves(), 1); }
uint32_t Responsable2EleveCourant() { return Gardien(EleveCourantResponsablesEleves(), 2); }
uint32_t Responsable1Eleve(uint32_t eleve) { return Gardien(eleve, 1); }
uint32_t Responsable2Eleve(uint32_t eleve) { return Gardien(eleve, 2); }

std::string NomsResponsablesEleveCourant(int32_t quels, bool de)
{
    return NomsResponsablesEleve(EleveCourantResponsablesEleves(), quels, de);
}

std::string NomsResponsablesEleve(uint32_t eleve, int32_t quels, bool de)
{
    const uint32_t r1 = Responsable1Eleve(eleve), r2 = Responsable2Eleve(eleve);
    switch (quels) {
    case 1:
        return r1 ? CiviliteEtNomResponsable(r1) : std::string();
    case 2:
        return r2 ? CiviliteEtNomResponsable(r2) : std::string();
    case 3:
        if (r1 && r2)
            return CiviliteEtNomResponsable(r1) + (de ? " et de " : " et ") + CiviliteEtNomResponsable(r2);
        return r1 ? CiviliteEtNomResponsable(r1) : r2 ? CiviliteEtNomResponsable(r2) : std::string();
    default:
        return {};
    }
}

bool SupprimerResponsablesSansEleve()
{
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    for (uint32_t r : NumerosDansIndex(TableResponsable, 0))
        if (!ParcourirLiensDeResponsable(r, [] { return true; }))
            AjouterDansListeTrieeSansDoublon(r, liste);
    const bool resultat = SupprimerResponsables(liste);
    LibererListeCardinaux(liste);
    return resultat;
}

bool VerifierResponsablesEleveCourant(bool reparer, bool signaler)
{
    L* l = ResponsablesElevesCourant();
    if (!l)
        return true;
    struct Test {
        const char* message;
        bool (*valide)(const L&);
        void (*reparation)();
    };
    static const Test tests[] = {
        {"NumeroResponsable1 incorrect pour le responsablesEleve ",
         [](const L& x) { return x.Responsable1 == 0 || ResponsableExiste(x.Responsable1); },
         [] { ChangerReferenceResponsablesEleves(0x06, VOK_MEMBRE(L, Responsable1), 0); }},
        {"NumeroResponsable2 incorrect pour le responsablesEleve ",
         [](const L& x) { return x.Responsable2 == 0 || ResponsableExiste(x.Responsable2); },
         [] { ChangerReferenceResponsablesEleves(0x08, VOK_MEMBRE(L, Responsable2), 0); }},
        {"NumeroResponsable1 et NumeroResponsable2 nuls pour le ResponsablesEleve ",
         [](const L& x) { return x.Responsable1 != 0 || x.Responsable2 != 0; }, [] {}},
        {"NumeroEleve incorrect pour le responsablesEleve ", [](const L& x) { return EleveExiste(x.Eleve); }, [] {}},
    };
    for (const Test& t : tests) {
        if (t.valide(*l))
            continue;
        VerifierAvecReparation(
            reparer, signaler, t.message, "Correction impossible pour le responsablesEleve ",
            [&] { return t.valide(*ResponsablesElevesCourant()); }, t.reparation, [] { return TracerResponsablesEleveCourant(1); },
            [] { SupprimerCourant(TableResponsablesEleve, true); });
        return false;
    }
    return true;
}

std::string TracerResponsablesEleveCourant(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                           bool recursif, bool idents)
{
    L* l = ResponsablesElevesCourant();
    std::string texte = cadre::TracerCourant(TableResponsablesEleve, champs, suffixe, false, idents, indentation);
    if (!l || !recursif)
        return texte;
    if (champs & BitResponsablesEleves(7) && l->Responsable1 != 0)
        texte += "\r\n" + TracerResponsable(l->Responsable1, 0, "", indentation + 2);
    if (champs & BitResponsablesEleves(8) && l->Responsable2 != 0)
        texte += "\r\n" + TracerResponsable(l->Responsable2, 0, "", indentation + 2);
    if (champs & BitResponsablesEleves(9))
        texte += "\r\n" + TracerEleve(l->Eleve, 0, "", indentation + 2);
    return texte;
}

std::string TracerResponsablesEleve(uint32_t lien, uint64_t champs, const std::string& suffixe, int32_t indentation,
                                    bool recursif, bool idents)
{
    return AccesResponsablesEleve::TracerNumeroPar(
        lien, suffixe, indentation, [&] { return TracerResponsablesEleveCourant(champs, suffixe, indentation, recursif, idents); });
}

// ---- Meeting sessions -----------------------------------------------------------------------------

CrochetsRencontresResponsables& CrochetsDesRencontresResponsables()
{
    static CrochetsRencontresResponsables c;
    return c;
}

namespace {

std::vector<uint32_t> RencontresDe(uint32_t responsable, uint32_t eleve, uint32_t session)
{
    const auto& c = CrochetsDesRencontresResponsables();
    return c.RencontresDuResponsable ? c.RencontresDuResponsable(responsable, eleve, session) : std::vector<uint32_t>{};
}

// The student's first and second guardians; false unless there are two.
bool DeuxGardiens(uint32_t eleve, uint32_t& premier, uint32_t& second)
{
    premier = Gardien(eleve, 1);
    second = Gardien(eleve, 2);
    return premier != 0 && second != 0 && premier != second;
}

// One of the student's meetings in the session has more than one guardian (`plusieurs`) or exactly one.
bool RencontreAvecGardiens(uint32_t eleve, uint32_t session, bool plusieurs)
{
    uint32_t a = 0, b = 0;
    const auto& nombre = CrochetsDesRencontresResponsables().NombreResponsablesRencontre;
    if (!nombre || !DeuxGardiens(eleve, a, b))
        return false;
    for (uint32_t responsable : {a, b})
        for (uint32_t rencontre : RencontresDe(responsable, eleve, session)) {
            const uint32_t n = nombre(rencontre);
            if (plusieurs ? n > 1 : n == 1)
                return true;
        }
    return false;
}

std::vector<uint32_t> EnfantsDansSession(uint32_t responsable, uint32_t session)
{
    std::vector<uint32_t> enfants;
    ParcourirEnfantsDeResponsableDansSession(responsable, session, [&] {
        enfants.push_back(uint32_t(ResponsablesElevesCourant()->Eleve));
        return false;
    });
    std::sort(enfants.begin(), enfants.end());
    enfants.erase(std::unique(enfants.begin(), enfants.end()), enfants.end());
    return enfants;
}

} // namespace

bool EleveConcerneParSession(uint32_t eleve, uint32_t session)
{
    const auto& c = CrochetsDesRencontresResponsables();
    if (c.EleveARencontreDansSession && c.EleveARencontreDansSession(eleve, session))
        return true;
    const uint32_t classe = ClasseDeEleve(eleve);
    return classe != 0 && c.ClasseDansSession && c.ClasseDansSession(classe, session);
}

bool ParcourirEnfantsDeResponsableDansSession(uint32_t responsable, uint32_t session, const TRoutineLien& routine)
{
    return ParcourirEnfantsDeResponsable(
        responsable, [&] { return EleveConcerneParSession(ResponsablesElevesCourant()->Eleve, session) && routine(); });
}

bool ParcourirEnfantsCommunsDansSession(uint32_t a, uint32_t b, uint32_t session, const TRoutineLien& routine)
{
    TListeCardinaux liens{};
    ParcourirLiensDeResponsable(a, [&] {
        const L& l = *ResponsablesElevesCourant();
        if (((l.Responsable1 == a && l.Responsable2 == b) || (l.Responsable1 == b && l.Responsable2 == a))
            && EleveConcerneParSession(l.Eleve, session))
            AjouterDansListeTrieeSansDoublon(XiNumeroCourant(ResponsablesElevesCourant()), liens);
        return false;
    });
    void* h = Handle(TableResponsablesEleve);
    void* e = Handle(TableEleve);
    bool arrete = false;
    if (h && e) {
        XiPositionGuard gardeLiens(h);
        XiPositionGuard gardeEleves(e);
        for (uint32_t i = 0; i < liens.Nombre && !arrete; ++i)
            arrete = XiLireArticle(h, liens.Elements[i]) && XiLireArticle(e, ResponsablesElevesCourant()->Eleve) && routine();
    }
    LibererListeCardinaux(liens);
    return arrete;
}

uint32_t NombreEnfantsDeResponsableDansSession(uint32_t responsable, uint32_t session)
{
    uint32_t n = 0;
    ParcourirEnfantsDeResponsableDansSession(responsable, session, [&] {
        ++n;
        return false;
    });
    return n;
}

uint32_t NombreEnfantsCommunsDansSession(uint32_t a, uint32_t b, uint32_t session)
{
    uint32_t n = 0;
    ParcourirEnfantsCommunsDansSession(a, b, session, [&] {
        ++n;
        return false;
    });
    return n;
}

bool ResponsablePlusieursEnfantsDansSession(uint32_t responsable, uint32_t session)
{
    uint32_t n = 0;
    return ParcourirEnfantsDeResponsableDansSession(responsable, session, [&] { return ++n >= 2; });
}

bool ResponsablesMemesEnfantsDansSession(uint32_t eleve, uint32_t session)
{
    uint32_t a = 0, b = 0;
    if (!DeuxGardiens(eleve, a, b))
        return true;
    return EnfantsDansSession(a, session) == EnfantsDansSession(b, session);
}

void AppliquerRencontresSepareesEleve(uint32_t eleve, uint32_t session)
{
    void* e = Handle(TableEleve);
    if (!e || !SurLien(eleve, false, [](const L&) { return true; }))
        return;
    XiPositionGuard garde(e);
    if (!XiLireArticle(e, eleve))
        return;
    if (RencontresSepareesEleve(eleve)) {
        if (RencontreAvecGardiens(eleve, session, true))
            SeparerRencontresEleveCourant(session);
    } else if (RencontreAvecGardiens(eleve, session, false)) {
        RegrouperRencontresEleveCourant(session);
    }
}

void SeparerRencontresEleveCourant(uint32_t session)
{
    const uint32_t eleve = EleveCourantResponsablesEleves();
    uint32_t a = 0, b = 0;
    const auto& c = CrochetsDesRencontresResponsables();
    if (!RencontreAvecGardiens(eleve, session, true) || !DeuxGardiens(eleve, a, b) || !c.ResponsableDansRencontre
        || !c.DelierResponsable || !c.CopierRencontreNonPlacee || !c.LierResponsable)
        return;
    if (b < a)
        std::swap(a, b);
    for (uint32_t rencontre : RencontresDe(a, eleve, session)) {
        if (!c.ResponsableDansRencontre(rencontre, b))
            continue;
        c.DelierResponsable(rencontre, b);
        if (const uint32_t copie = c.CopierRencontreNonPlacee(rencontre))
            c.LierResponsable(copie, b);
    }
}

void RegrouperRencontresEleveCourant(uint32_t session)
{
    const uint32_t eleve = EleveCourantResponsablesEleves();
    uint32_t premier = 0, second = 0;
    const auto& c = CrochetsDesRencontresResponsables();
    if (!DeuxGardiens(eleve, premier, second) || !c.NombreResponsablesRencontre || !c.SupprimerRencontre
        || !c.DelierResponsable || !c.ResponsableDansRencontre || !c.LierResponsable)
        return;
    const bool premierGarde = !RencontresDe(premier, eleve, session).empty();
    const uint32_t garde = premierGarde ? premier : second, autre = premierGarde ? second : premier;
    for (uint32_t rencontre : RencontresDe(autre, eleve, session)) {
        if (c.NombreResponsablesRencontre(rencontre) <= 1)
            c.SupprimerRencontre(rencontre);
        else
            c.DelierResponsable(rencontre, autre);
    }
    for (uint32_t rencontre : RencontresDe(garde, eleve, session)) {
        if (c.ResponsableDansRencontre(rencontre, autre))
            continue;
        c.LierResponsable(rencontre, autre);
        if (c.DeplacerSiResponsableIndisponible)
            c.DeplacerSiResponsableIndisponible(rencontre, autre);
    }
}

