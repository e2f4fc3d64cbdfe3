#include "forecast/alignments/WinAlignementPrevisionnel.h"

#include "forecast/services/WinCoursPrevisionnel.h"
#include "forecast/services/WinServicePrevisionnel.h"
#include "forecast/tables/TablePrevision.h"

#include "datafile/AccesTable.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Classes.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>

using namespace cadre;

const std::array<uint32_t, 30> PaletteAlignements = {
    0xFFCCFF, 0x99FFFF, 0x99FFCC, 0xFFFFCC, 0xFF99CC, 0xCCCCCC, 0xCC66FF, 0x00FFFF, 0x00FF00, 0xFFFF00,
    0xFF0099, 0x899999, 0x9966CC, 0x99CCFF, 0x33CC99, 0xFF9933, 0x990066, 0x333333, 0xFF00FF, 0x0099FF,
    0x336600, 0xFF0000, 0x330099, 0x0066CC, 0x008080, 0x800000, 0x0000FF, 0x003366, 0x999966, 0x996600,
};

namespace alignements_previsionnels {
namespace {

using TAP = TAlignementPrevisionnel;
constexpr uint16_t APMatiere = offsetof(TAP, Matiere), APCouleur = offsetof(TAP, Couleur);

// After the forecast services and their links in an old single stream, before the forecast courses.
constexpr int32_t RangAncienAlignements = 776;

constexpr PartieCle CleMatiereAP[] = {{APMatiere, 4, ComparerCardinaux}};
constexpr Index IndexAP[] = {{false, CleMatiereAP}};
constexpr Champ ChampsAP[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, APMatiere, 4, Conversion::Reference, &TableMatiere, RegleReference::Abandonner},
    {8, 4, APCouleur, 4},
};
constexpr Disposition DispositionsAP[] = {{TailleAlignementPrevisionnel, ChampsAP}};
// Before version 10: the subject's rank in the stream, no Ident.
constexpr Champ ChampsAPAvant10[] = {{0, 4, APMatiere, 4}, {4, 4, APCouleur, 4}};
constexpr Disposition DispositionAPAvant10{TailleAlignementPrevisionnelAvant10, ChampsAPAvant10};

bool ApresLectureAP(void* article, const Disposition& lue)
{
    return &lue != &DispositionAPAvant10 || ChampTraduit(article, APMatiere, TableMatiere);
}

constexpr ChampTrace TraceAP[] = {
    {"Matiere = %d;", APMatiere, 4, GenreTrace::Reference, nullptr, &TableMatiere, uint64_t(1) << 4},
    {"Couleur = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TexteCouleur(static_cast<const TAP*>(a)->Couleur); }},
};

const TAP* CourantAP()
{
    const TAP* a = AlignementPrevisionnelCourant();
    return a && XiNumeroCourant(AlignementPrevisionnelCourant()) != 0 ? a : nullptr;
}

struct NomCouleur {
    uint32_t valeur;
    const char* nom;
};
constexpr NomCouleur NomsCouleurs[] = {
    {0x000000, "clBlack"},   {0x000080, "clMaroon"},     {0x008000, "clGreen"},   {0x008080, "clOlive"},
    {0x800000, "clNavy"},    {0x800080, "clPurple"},     {0x808000, "clTeal"},    {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},  {0x0000FF, "clRed"},        {0x00FF00, "clLime"},    {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},    {0xFF00FF, "clFuchsia"},    {0xFFFF00, "clAqua"},    {0xFFFFFF, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"}, {0xF0CAA6, "clSkyBlue"}, {0xF0FBFF, "clCream"},   {0xA4A0A0, "clMedGray"},
    {0x1FFFFFFF, "clNone"},  {0x20000000, "clDefault"},
};

} // namespace
} // namespace alignements_previsionnels

using namespace alignements_previsionnels;

constinit const Table TableAlignementPrevisionnel =
    TablePrevision<TAP, "AlignementPrevisionnel", "l'alignementPrevisionnel">::Decrire(
        0x63, IndexAP, DispositionsAP, TraceAP, {},
        {
            .apresLecture = ApresLectureAP,
            .verifier = VerifierAlignementsPrevisionnels,
        });

void InscrireTableAlignementsPrevisionnels()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableAlignementPrevisionnel);
    InscrireLecteurAncien(RangAncienAlignements, TableAlignementPrevisionnel, LireAlignementsPrevisionnelsSequentiels);
    InscrireEtapeSuppression(TableAlignementPrevisionnel, RangSuppressionAlignementPrevisionnel::Cours,
                             [](uint32_t alignement) { SupprimerCoursPrevisionnelDeLAlignement(alignement); });
    // A deleted subject leaves its alignments the nameless one; an alignment of a subject uses it.
    InscrireEtapeSuppression(TableMatiere, RangSuppressionMatiere::AlignementPrevisionnel, [](uint32_t matiere) {
        const uint32_t sansNom = MatiereSansNom();
        if (sansNom == 0 || sansNom == matiere)
            return;
        PourChaqueAlignementPrevisionnelDeMatiere(matiere, [sansNom] {
            return ModifierMatiereAlignementPrevisionnel(sansNom), false;
        });
    });
    InscrireSondeUtilisation(TableMatiere, BitUtilisationMatiere::AlignementPrevisionnel, [](uint32_t matiere) {
        return PourChaqueAlignementPrevisionnelDeMatiere(matiere, [] { return true; });
    });
}

TAlignementPrevisionnel* AlignementPrevisionnelCourant() { return Article<TAP>(TableAlignementPrevisionnel); }

uint32_t NumeroAlignementPrevisionnelCourant()
{
    void* h = Handle(TableAlignementPrevisionnel);
    return h ? XiNumeroCourant(h) : 0;
}

uint32_t NombreDAlignementsPrevisionnels() { return Nombre(TableAlignementPrevisionnel); }
uint32_t IdentAlignementPrevisionnel(uint32_t alignement) { return IdentDe(TableAlignementPrevisionnel, alignement); }
uint32_t AlignementPrevisionnelDIdent(uint32_t ident) { return NumeroDIdent(TableAlignementPrevisionnel, ident); }
bool AlignementPrevisionnelExiste(uint32_t alignement) { return Existe(TableAlignementPrevisionnel, alignement); }
bool ExisteAlignementPrevisionnelDIdent(uint32_t ident) { return ExisteIdent(TableAlignementPrevisionnel, ident); }

TAlignementPrevisionnel LireAlignementPrevisionnel(uint32_t alignement)
{
    return SurArticle(TableAlignementPrevisionnel, alignement, TAP{}, [](void* a) { return *static_cast<TAP*>(a); });
}

bool CreerAlignementPrevisionnel(uint32_t matiere, uint32_t couleur)
{
    if (!MatiereExiste(matiere))
        return false;
    return Creer(TableAlignementPrevisionnel, [&](void* a) {
        Poser32(a, APMatiere, matiere);
        Poser32(a, APCouleur, couleur);
    });
}

bool ModifierMatiereAlignementPrevisionnel(uint32_t matiere)
{
    return CourantAP() && MatiereExiste(matiere) && ModifierChamp32(TableAlignementPrevisionnel, 0x00, APMatiere, matiere);
}

bool ModifierCouleurAlignementPrevisionnel(uint32_t couleur)
{
    return CourantAP() && ModifierChamp32(TableAlignementPrevisionnel, 0x02, APCouleur, couleur);
}

bool SupprimerAlignementPrevisionnelCourant(bool) { return SupprimerCourant(TableAlignementPrevisionnel, true); }

bool SupprimerAlignementPrevisionnel(uint32_t alignement)
{
    return AvecArticle(TableAlignementPrevisionnel, alignement, [] { return SupprimerAlignementPrevisionnelCourant(true); });
}

bool SupprimerAlignementsPrevisionnelsDeLaListe(TListeCardinaux& liste)
{
    return SupprimerDeLaListe(TableAlignementPrevisionnel, liste,
                              [] { return SupprimerAlignementPrevisionnelCourant(true); });
}

int32_t RangCouleurAlignementPrevisionnelCourant()
{
    const TAP* a = CourantAP();
    if (!a)
        return -1;
    const auto it = std::find(PaletteAlignements.begin(), PaletteAlignements.end(), a->Couleur);
    return it == PaletteAlignements.end() ? -1 : int32_t(it - PaletteAlignements.begin());
}

std::string TexteCouleur(uint32_t couleur)
{
    for (const NomCouleur& n : NomsCouleurs)
        if (n.valeur == couleur)
            return n.nom;
    char texte[16];
    std::snprintf(texte, sizeof texte, "$%08X", couleur);
    return texte;
}

std::string TexteCouleurAlignementPrevisionnelCourant()
{
    const TAP* a = CourantAP();
    return a ? TexteCouleur(a->Couleur) : std::string();
}

bool PourChaqueAlignementPrevisionnelDeMatiere(uint32_t matiere, const std::function<bool()>& routine)
{
    return matiere != 0 && ParcourirValeur(TableAlignementPrevisionnel, IndexAlignementPrevisionnel::Matiere, APMatiere,
                                           matiere, routine);
}

bool PourChaqueAlignementPrevisionnelDeLaListe(TListeCardinaux& liste, const std::function<bool()>& routine)
{
    return PourChaqueDuTableau(TableAlignementPrevisionnel, liste, routine);
}

bool VerifierAlignementsPrevisionnels(bool reparer, bool signaler)
{
    if (!Handle(TableAlignementPrevisionnel))
        return true;
    XiPositionGuard matieres(Handle(TableMatiere));
    return VerifierChaqueArticle(
        TableAlignementPrevisionnel,
        [](bool reparer, bool signaler) {
            const auto supprimer = [](uint32_t n) {
                if (Chercher(TableAlignementPrevisionnel, n))
                    SupprimerAlignementPrevisionnelCourant(true);
            };
            const auto tests = [](TAP& a) {
                TAP* p = &a;
                return std::to_array<TestArticle>({{"NumeroMatiere incorrect pour l'alignementPrevisionnel ",
                                                    TableAlignementPrevisionnel.correctionImpossible,
                                                    [p] { return MatiereExiste(p->Matiere); }}});
            };
            if (!AccesTable<TAP, TableAlignementPrevisionnel>::VerifierLeCourant(reparer, signaler, tests, supprimer))
                return false;
            // A phantom: no course stands for it; deleted at once when repairing.
            const uint32_t n = NumeroAlignementPrevisionnelCourant();
            if (NombreCoursPrevisionnelsDeLAlignement(n) != 0)
                return true;
            if (signaler)
                Signaler("AlignementPrevisionnel fantome (utilisé par aucun cours prévisionnel) " +
                         TracerAlignementPrevisionnelCourant(1));
            if (reparer)
                supprimer(n);
            return false;
        },
        reparer, signaler);
}

void LireAlignementsPrevisionnelsSequentiels(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireBlocParVersion(TableAlignementPrevisionnel, flux, nombre, ajouter, DispositionAPAvant10);
}

std::string TracerAlignementPrevisionnelCourant(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                                bool recursif, bool idents)
{
    return TracerCourant(TableAlignementPrevisionnel, champs, suffixe, recursif, idents, indentation);
}

std::string TracerAlignementPrevisionnel(uint32_t alignement, uint64_t champs, const std::string& suffixe,
                                         int32_t indentation, bool recursif, bool idents)
{
    return Tracer(TableAlignementPrevisionnel, alignement, champs, suffixe, recursif, idents, indentation);
}
