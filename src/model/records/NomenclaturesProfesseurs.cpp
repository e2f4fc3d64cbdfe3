#include "model/records/NomenclaturesProfesseurs.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/Conversion.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/TablesReference.h"

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <span>

using namespace cadre;

namespace {

// A table of one 25-character label (see TablesReference.h).
constexpr uint16_t MLibelleNomenclature = offsetof(TNomenclatureProfesseur, Libelle);
static_assert(MLibelleNomenclature == MembreLibelle25);

constexpr const char* ClesGrade[] = {"WinGrade/PEGC", "WinGrade/AGREGE", "WinGrade/AE"};
constexpr const char* ClesNatureSupport[] = {"WinNatureSupport/CH", "WinNatureSupport/PEPS", "WinNatureSupport/BMP",
                                             "WinNatureSupport/SNB"};
constexpr const char* ClesModaliteService[] = {"WinModaliteService/DefautMITMPS", "WinModaliteService/DefautTMPSPLEIN",
                                               "WinModaliteService/DefautTMPSPART"};
constexpr const char* ClesModaliteAffectation[] = {"WinModaliteAffectation/POSTEDEF",
                                                   "WinModaliteAffectation/REMPLACEME"};

// A default row is one whose label is, character for character, the text of one of its keys in the
// dictionary in use.
bool ParDefautNomenclaturesProfesseurs(std::span<const char* const> cles, const void* article)
{
    TNomenclatureProfesseur texte{};
    for (const char* cle : cles) {
        PoserTexte(&texte, MLibelleNomenclature, 26, TraduireCle(cle));
        if (std::memcmp(texte.Libelle, static_cast<const uint8_t*>(article) + MLibelleNomenclature, size_t(texte.Libelle[0]) + 1) == 0)
            return true;
    }
    return false;
}

void CreerParDefautNomenclaturesProfesseurs(const Table& d, std::span<const char* const> cles)
{
    for (const char* cle : cles)
        Creer(d, [&](void* a) { PoserTexte(a, MLibelleNomenclature, 26, TraduireCle(cle)); });
}

} // namespace

#define VOK_TABLE_NOMENCLATURE(N, Nom, Module, Cles, Interdits)                                              \
    namespace {                                                                                             \
    struct T##N : TNomenclatureProfesseur {};                                                               \
    }                                                                                                       \
    const Table Table##N{                                                                                   \
        .nom = Nom,                                                                                         \
        .module = Module,                                                                                   \
        .tailleArticle = sizeof(TNomenclatureProfesseur),                                                   \
        .index = IndexLibelle25,                                                                            \
        .dispositions = DispositionsLibelle25,                                                              \
        .membreCle = MLibelleNomenclature,                                                                              \
        .largeurCle = 26,                                                                                   \
        .libelle = #N,                                                                                      \
        .trace = TraceLibelle25,                                                                            \
        .parDefaut = ModeDefauts::Vide,                                                                       \
        .defauts = [] { CreerParDefautNomenclaturesProfesseurs(Table##N, Cles); },                                                  \
        .protege = [](const void* a) { return ParDefautNomenclaturesProfesseurs(Cles, a); },                                        \
        .nonSupprimableSi = Interdits,                                                                      \
        .etat = EtatDe<T##N>,                                                                               \
    };

VOK_TABLE_NOMENCLATURE(Grade, "GRADE", 0x08, ClesGrade, 0b11)
VOK_TABLE_NOMENCLATURE(NatureSupport, "NATURESUPPORT", 0x0B, ClesNatureSupport, 0b01)
VOK_TABLE_NOMENCLATURE(ModaliteService, "MODALITESERVICE", 0x0E, ClesModaliteService, 0b11)
VOK_TABLE_NOMENCLATURE(ModaliteAffectation, "MODALITEAFFECTATION", 0x0D, ClesModaliteAffectation, 0b11)

namespace {

bool CourantParDefaut(const Table& d)
{
    void* h = Handle(d);
    return h && XiNumeroCourant(h) != 0 && d.protege(h);
}

// The conversion of an older base: a nature whose label is an older code takes the ministry's code
// (the record has no room for the labels). Walked over a list taken first, as a relabelled row moves
// in the label index; a code another row already took keeps the row as it was.
void RecoderNaturesSupportDeLaBase(const TRecodageNatureSupport& recoder)
{
    for (uint32_t n : NumerosDansIndex(TableNatureSupport, 1)) {
        if (!Chercher(TableNatureSupport, n))
            continue;
        if (const TNatureSupportRecodee* r = recoder(TexteCourant(TableNatureSupport, MLibelleNomenclature, 26)))
            ModifierLibelleNatureSupport(r->Code);
    }
}

} // namespace

void InscrireTablesNomenclaturesProfesseurs()
{
    VOK_UNITE_INSCRITE();
    for (const Table* d : {&TableGrade, &TableNatureSupport, &TableModaliteService, &TableModaliteAffectation})
        InscrireDeclaration(*d);
    CrochetsDeLaConversion().ParcoursNaturesSupport = RecoderNaturesSupportDeLaBase;
}

#define VOK_ROUTINES_NOMENCLATURE(N, Pluriel)                                                               \
    uint32_t N##SansNom() { return 0; }                                                                     \
    uint32_t Ident##N(uint32_t n) { return IdentDe(Table##N, n); }                                          \
    uint32_t N##DIdent(uint32_t ident) { return NumeroDIdent(Table##N, ident); }                            \
    bool N##Existe(uint32_t n) { return Existe(Table##N, n); }                                              \
    bool Existe##N##DIdent(uint32_t ident) { return ExisteIdent(Table##N, ident); }                         \
    bool Chercher##N##ParIdent(uint32_t ident) { return ChercherIdent(Table##N, ident); }                   \
    bool Chercher##N##ParPosition(uint32_t position) { return ChercherPosition(Table##N, position); }       \
    bool Chercher##N##ParLibelle(std::string_view libelle)                                                  \
    {                                                                                                       \
        return ChercherTexte(Table##N, 3, MLibelleNomenclature, 26, libelle);                                           \
    }                                                                                                       \
    bool Est##N##ParDefaut() { return CourantParDefaut(Table##N); }                                         \
    void Initialiser##N() { InitialiserCourant(Table##N); }                                                 \
    bool Ajouter##N() { return AjouterCourant(Table##N); }                                                  \
    bool Creer##N(std::string_view libelle)                                                                 \
    {                                                                                                       \
        return Creer(Table##N, [&](void* a) { PoserTexte(a, MLibelleNomenclature, 26, libelle); });                     \
    }                                                                                                       \
    bool ModifierLibelle##N(std::string_view libelle)                                                       \
    {                                                                                                       \
        return ModifierCourant(Table##N, 0, [&](void* a) { PoserTexte(a, MLibelleNomenclature, 26, libelle); });        \
    }                                                                                                       \
    uint32_t TesterSuppression##N(uint32_t raisons) { return UtilisationsCourant(Table##N, raisons & 0b11); } \
    uint32_t DernieresRaisons##N() { return DernieresUtilisations(Table##N); }                              \
    bool N##NonSupprimable() { return TesterSuppression##N(Table##N.nonSupprimableSi) != 0; }               \
    bool Supprimer##N(bool forcer) { return SupprimerCourant(Table##N, forcer); }                           \
    std::string Libelle##N##Courant() { return TexteCourant(Table##N, MLibelleNomenclature, 26); }                      \
    std::string Libelle##N(uint32_t n) { return Texte(Table##N, n, MLibelleNomenclature, 26); }                         \
    bool VerifierTable##N(bool reparer, bool signaler) { return Verifier(Table##N, reparer, signaler); }    \
    std::string Tracer##N##Courant(uint64_t champs, const std::string& suffixe, int32_t indentation)        \
    {                                                                                                       \
        return TracerCourant(Table##N, champs, suffixe, false, false, indentation);                         \
    }                                                                                                       \
    std::string Tracer##N(uint32_t n, uint64_t champs, const std::string& suffixe, int32_t indentation)     \
    {                                                                                                       \
        return Tracer(Table##N, n, champs, suffixe, false, false, indentation);                             \
    }                                                                                                       \
    void Lire##Pluriel##Flux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)                        \
    {                                                                                                       \
        LireLibelles25AncienFormat(Table##N, flux, nombre, ajouter);                                                          \
    }

VOK_ROUTINES_NOMENCLATURE(Grade, Grades)
VOK_ROUTINES_NOMENCLATURE(NatureSupport, NaturesSupport)
VOK_ROUTINES_NOMENCLATURE(ModaliteService, ModalitesService)
VOK_ROUTINES_NOMENCLATURE(ModaliteAffectation, ModalitesAffectation)

#undef VOK_TABLE_NOMENCLATURE
#undef VOK_ROUTINES_NOMENCLATURE
