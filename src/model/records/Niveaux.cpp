#include "model/records/Niveaux.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "framework/time/ComparaisonCles.h"

#include <cstddef>

using namespace cadre;

namespace {

// In the old single-stream format the levels follow the disciplines; the classes refer to them.
constexpr int32_t RangAncienNiveaux = 335;

constexpr uint16_t NLibelle = offsetof(TNiveau, Libelle);
constexpr uint16_t LLibelleNiveau = sizeof(TNiveau::Libelle);

constexpr PartieCle CleLibelleNiveaux[] = {{NLibelle, LLibelleNiveau, ComparerChainesCourtes}};
constexpr Index IndexNiveau[] = {{true, CleLibelleNiveaux}};
constexpr Champ ChampsNiveau[] = {{0, 4, MembreIdent, 4}, {4, 11, NLibelle, LLibelleNiveau, Conversion::Texte}};
constexpr Disposition DispositionsNiveau[] = {{16, ChampsNiveau}};

// Old single-stream bases before version 10: the label alone, without Ident.
constexpr Champ ChampsFlux4[] = {{0, 4, NLibelle, LLibelleNiveau, Conversion::Texte}};
constexpr Champ ChampsFlux11[] = {{0, 11, NLibelle, LLibelleNiveau, Conversion::Texte}};
constexpr Disposition DispositionFlux4{4, ChampsFlux4};
constexpr Disposition DispositionFlux11{11, ChampsFlux11};

constexpr ChampTrace TraceNiveau[] = {{"Libelle = '%s';", NLibelle, LLibelleNiveau}};

constexpr const char* ClesNiveauxParDefaut[NombreNiveauxParDefaut] = {
    "WinRessoLibelleNiveau1", "WinRessoLibelleNiveau2", "WinRessoLibelleNiveau3", "WinRessoLibelleNiveau4",
    "WinRessoLibelleNiveau5", "WinRessoLibelleNiveau6", "WinRessoLibelleNiveau7",
};

// A label equal to a default text, case and blanks counted.
bool ParDefautNiveaux(const void* article)
{
    const std::string libelle = LireTexte(article, NLibelle, LLibelleNiveau);
    for (int32_t rang = 1; rang <= NombreNiveauxParDefaut; ++rang)
        if (libelle == LibelleNiveauParDefaut(rang))
            return true;
    return false;
}

// Each leading blank or tab of an old label comes back as "_", the whole cut to 10 characters.
bool ApresLectureNiveaux(void* article, const Disposition& lue)
{
    if (&lue != &DispositionFlux4 && &lue != &DispositionFlux11)
        return true;
    std::string libelle(OctetsTexte(article, NLibelle, LLibelleNiveau));
    size_t retires = 0;
    while (retires < libelle.size() && (libelle[retires] == ' ' || libelle[retires] == '\t'))
        ++retires;
    if (retires != 0)
        PoserTexte(article, NLibelle, LLibelleNiveau,
                   Windows1252VersUtf8(std::string(retires, '_') + libelle.substr(retires)));
    return true;
}

TNiveau* NiveauxCourant() { return Article<TNiveau>(TableNiveau); }

} // namespace

const Table TableNiveau{
    .nom = "NIVEAU",
    .module = 0x33,
    .tailleArticle = sizeof(TNiveau),
    .index = IndexNiveau,
    .dispositions = DispositionsNiveau,
    .membreCle = NLibelle,
    .largeurCle = LLibelleNiveau,
    .libelle = "Niveau",
    .trace = TraceNiveau,
    .champsIdentifiants = 1,
    .parDefaut = ModeDefauts::Vide,
    // A label taken in any case is refused by the index: only the missing ones are added.
    .defauts =
        [] {
            for (int32_t rang = 1; rang <= NombreNiveauxParDefaut; ++rang)
                CreerNiveau(LibelleNiveauParDefaut(rang));
        },
    .protege = ParDefautNiveaux,
    .apresLecture = ApresLectureNiveaux,
    .etat = EtatDe<TNiveau>,
};

void DeclarerTableNiveau(TNetBase& base) { Declarer(TableNiveau, base); }

void InscrireTableNiveaux()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableNiveau.nom, DeclarerTableNiveau);
    InscrireLecteurAncien(RangAncienNiveaux, TableNiveau, LireNiveauxAnciens);
}

std::string LibelleNiveauParDefaut(int32_t rang)
{
    if (rang < 1 || rang > NombreNiveauxParDefaut)
        return {};
    // Cut as the stored label is, so that the comparison holds.
    TNiveau n{};
    PoserTexte(&n, NLibelle, LLibelleNiveau, TraduireCle(ClesNiveauxParDefaut[rang - 1]));
    return LireTexte(&n, NLibelle, LLibelleNiveau);
}

void CreerNiveauxParDefaut() { CreerParDefaut(TableNiveau); }

// ---- Lookups ------------------------------------------------------------------------------------

std::string LibelleNiveau(uint32_t niveau) { return Texte(TableNiveau, niveau, NLibelle, LLibelleNiveau); }
std::string LibelleNiveauCourant() { return TexteCourant(TableNiveau, NLibelle, LLibelleNiveau); }
uint32_t NiveauSansLibelle() { return 0; }
uint32_t IdentNiveau(uint32_t niveau) { return IdentDe(TableNiveau, niveau); }
uint32_t NiveauDIdent(uint32_t ident) { return NumeroDIdent(TableNiveau, ident); }
bool ExisteNiveauDIdent(uint32_t ident) { return ExisteIdent(TableNiveau, ident); }
bool NiveauExiste(uint32_t niveau) { return Existe(TableNiveau, niveau); }
uint32_t NombreDeNiveaux() { return Nombre(TableNiveau); }

bool NiveauCourantParDefaut()
{
    TNiveau* n = NiveauxCourant();
    return n && XiNumeroCourant(n) != 0 && ParDefautNiveaux(n);
}

uint32_t RangDuNiveau(uint32_t niveau)
{
    if (niveau == 0 || !NiveauExiste(niveau))
        return 0;
    const std::string libelle = LibelleNiveau(niveau);
    for (int32_t rang = 1; rang <= NombreNiveauxParDefaut; ++rang)
        if (libelle == LibelleNiveauParDefaut(rang))
            return uint32_t(rang);
    // Among the others, by label.
    uint32_t avant = 0;
    ParcourirNiveaux(3, [&] {
        TNiveau* n = NiveauxCourant();
        if (XiNumeroCourant(n) == niveau)
            return true;
        if (!ParDefautNiveaux(n))
            ++avant;
        return false;
    });
    return NombreNiveauxParDefaut + 1 + avant;
}

uint32_t NiveauDeRang(uint32_t rang)
{
    if (rang == 0)
        return 0;
    uint32_t trouve = 0;
    ParcourirNiveaux(0, [&] {
        const uint32_t n = XiNumeroCourant(NiveauxCourant());
        if (RangDuNiveau(n) == rang)
            trouve = n;
        return trouve != 0;
    });
    return trouve;
}

uint32_t NiveauParDefautDeNom(std::string_view nom)
{
    if (nom.empty())
        return 0;
    static constexpr std::string_view Initiales = "654321";
    int32_t rang = 0;
    if (const size_t i = Initiales.find(nom.front()); i != std::string_view::npos)
        rang = int32_t(i) + 1;
    else if (nom.front() == 'T' || nom.front() == 't')
        rang = 7;
    if (rang == 0)
        return 0;
    return NumeroDeTexte(TableNiveau, 3, NLibelle, LLibelleNiveau, LibelleNiveauParDefaut(rang));
}

bool ChercherNiveauParIdent(uint32_t ident) { return ChercherIdent(TableNiveau, ident); }

bool ChercherNiveauParLibelle(std::string_view libelle)
{
    return ChercherTexte(TableNiveau, 3, NLibelle, LLibelleNiveau, libelle);
}

bool ParcourirNiveaux(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableNiveau, index, routine);
}

// ---- Edits --------------------------------------------------------------------------------------

void InitialiserNiveau() { InitialiserCourant(TableNiveau); }
bool AjouterNiveauCourant() { return AjouterCourant(TableNiveau); }

bool CreerNiveau(std::string_view libelle)
{
    return Creer(TableNiveau, [&](void* a) { PoserTexte(a, NLibelle, LLibelleNiveau, libelle); });
}

bool ModifierLibelleNiveauCourant(std::string_view libelle)
{
    return ModifierCourant(TableNiveau, 0, [&](void* a) { PoserTexte(a, NLibelle, LLibelleNiveau, libelle); });
}

bool SupprimerNiveauCourant(bool forcer) { return SupprimerCourant(TableNiveau, forcer); }

uint16_t NiveauCourantUtilise(uint16_t drapeaux) { return uint16_t(UtilisationsCourant(TableNiveau, drapeaux & 0x1FF)); }
uint16_t DerniereUtilisationNiveau() { return uint16_t(DernieresUtilisations(TableNiveau)); }

// ---- Check and dump -----------------------------------------------------------------------------

bool VerifierNiveaux(bool reparer, bool signaler) { return Verifier(TableNiveau, reparer, signaler); }

std::string TracerNiveauCourant(uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return TracerCourant(TableNiveau, champs, suffixe, false, false, indentation);
}

std::string TracerNiveau(uint32_t niveau, uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return Tracer(TableNiveau, niveau, champs, suffixe, false, false, indentation);
}

// ---- Old formats --------------------------------------------------------------------------------

void LireNiveauxAnciens(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    const TypeVersion& v = EnteteBaseCourante();
    if (!VersionAnterieureA(v, 10, 0, 0, 0, 1)) {
        LireBlocAncienFormat(TableNiveau, flux, nombre, ajouter, DispositionCourante(TableNiveau));
        return;
    }
    LireBlocAncienFormat(TableNiveau, flux, nombre, ajouter,
                         VersionAnterieureA(v, 8, 5, 0, 0, 3) ? DispositionFlux4 : DispositionFlux11);
}
