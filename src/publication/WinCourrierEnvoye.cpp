/*
 * Maps the sent letters between their 96-byte file records and the articles in memory, and
 * declares their table with its indexes, link, trace and checks. The file holds the addressee and
 * the template by Ident, memory holds them by record number, and the two hooks
 * ApresLectureCourrier and ApresEcritureCourrier convert between them. Walks collect record
 * numbers first and visit them afterwards, so a routine may change or delete the letter it stands
 * on. InscrireTableCourrierEnvoye ties the table to the deletion of teachers, guardians, students
 * and templates, and answers whether a teacher, guardian or template is in use.
 */
#include "publication/WinCourrierEnvoye.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "publication/WinLettreType.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <system_error>

using namespace cadre;

namespace wincourrierenvoye {
namespace {

// Byte offsets into the packed article, shared by the keys, the file layout, the trace and the raw
// copies. Date is copied through its offset with memcpy because packing may leave it unaligned.
constexpr uint16_t CGenre = offsetof(TCourrierEnvoye, GenreDestinataire), CCategorie = offsetof(TCourrierEnvoye, Categorie),
                   CRessource = offsetof(TCourrierEnvoye, Ressource), CDate = offsetof(TCourrierEnvoye, Date),
                   CCommentaire = offsetof(TCourrierEnvoye, Commentaire),
                   CArchive = offsetof(TCourrierEnvoye, NomFichierArchive), CLettre = offsetof(TCourrierEnvoye, LettreType);

constexpr PartieCle CleLettre[] = {{CLettre, 4, ComparerCardinaux}};
// The kind leads the key, so the letters of one kind lie together in date order, which the walk
// between two dates needs.
constexpr PartieCle CleDate[] = {{CGenre, 1, ComparerOctet}, {CDate, 8, ComparerReels}};
constexpr PartieCle CleRessource[] = {{CGenre, 1, ComparerOctet}, {CRessource, 4, ComparerCardinaux}};
// The order must match IndexCourrierLettreType, IndexCourrierDate and IndexCourrierRessource,
// numbered from 3: swapping two entries would make a walk search with the wrong key.
constexpr Index IndexCourriers[] = {{false, CleLettre}, {false, CleDate}, {false, CleRessource}};

// The addressee is read as his Ident and found once his kind is known.
constexpr Champ ChampsCourrier[] = {
    {0, 4, MembreIdent, 4},
    {4, 1, CGenre, 1},
    {5, 1, CCategorie, 1},
    {8, 4, CRessource, 4},
    {16, 8, CDate, 8, Conversion::Reel},
    {24, 51, CCommentaire, 51, Conversion::Texte},
    {75, 13, CArchive, 13, Conversion::Texte},
    {88, 4, CLettre, 4},
};
// Each field entry pairs an offset and size in the file with an offset and size in the article.
// The last one starts at 88 and takes 4 bytes, ending at 92 within the 96. ApresEcritureCourrier
// writes straight to offsets 8 and 88, so moving either reference means changing both places.
constexpr Disposition DispositionsCourrier[] = {{TailleEnregistrementCourrierEnvoye, ChampsCourrier}};

TCourrierEnvoye* HCourrier() { return Article<TCourrierEnvoye>(TableCourrierEnvoye); }
const TCourrierEnvoye& CourrierDe(const void* a) { return *static_cast<const TCourrierEnvoye*>(a); }

const Table* TableDestinataireCourrier(const void* a) { return TableDeGenreDestinataire(CourrierDe(a).GenreDestinataire); }

// An addressee no longer in the base leaves the letter without one.
bool ApresLectureCourrier(void* article, const Disposition&)
{
    auto* c = static_cast<TCourrierEnvoye*>(article);
    const Table* t = TableDeGenreDestinataire(c->GenreDestinataire);
    // Ressource holds an Ident before this line and a record number after it. The kind has to be
    // known by then, as it names the table to search; an unknown kind has no table and gives 0.
    c->Ressource = t && c->Ressource != 0 ? NumeroDIdent(*t, c->Ressource) : 0;
    // A template gone keeps the letter, its history, without one.
    const uint32_t ident = c->LettreType;
    c->LettreType = ident != 0 ? LettreTypeDIdent(ident) : 0;
    if (ident != 0 && c->LettreType == 0)
        Signaler("NumeroLettreType incorrect pour le CourrierEnvoye Ident = " + std::to_string(c->Ident) +
                 "; LettreType = " + std::to_string(ident) + ";");
    return true;
}

// Overwrites the two references in the file record with Idents and leaves the article its record
// numbers. A missing addressee or template is stored as 0, which the reading side takes as none.
void ApresEcritureCourrier(const void* article, uint8_t* fichier)
{
    const TCourrierEnvoye& c = CourrierDe(article);
    const Table* t = TableDeGenreDestinataire(c.GenreDestinataire);
    const uint32_t ident = t && c.Ressource != 0 ? IdentDe(*t, c.Ressource) : 0;
    std::memcpy(fichier + 8, &ident, 4);
    const uint32_t lettre = c.LettreType != 0 ? IdentLettreType(c.LettreType) : 0;
    std::memcpy(fichier + 88, &lettre, 4);
}

// The target is chosen record by record, since the same member designates a teacher, a guardian or
// a student according to the kind.
constexpr Lien LiensCourrier[] = {{.nom = "Ressource", .membre = CRessource, .cibleDe = TableDestinataireCourrier}};

std::string NomGenreCourrier(uint8_t genre)
{
    static constexpr const char* noms[] = {"professeur", "Responsable", "Eleve"};
    return genre < 3 ? noms[genre] : "";
}

// The categories the trace names are the three of the first letters.
std::string NomCategorieCourrier(uint8_t categorie) { return categorie <= 2 ? NomCategorieLettreType(categorie) : ""; }

// The order of the entries sets the bits of TracerCourrierEnvoye's champs: the number, position
// and Ident come first, so the kind is bit 3 and the letter type bit 9.
constexpr ChampTrace TraceCourrier[] = {
    {"GenreDestinataire = '%s';", 0, 0, GenreTrace::Texte, [](const void* a) { return NomGenreCourrier(CourrierDe(a).GenreDestinataire); }},
    {"Categorie = '%s';", 0, 0, GenreTrace::Texte, [](const void* a) { return NomCategorieCourrier(CourrierDe(a).Categorie); }},
    {"NumeroRessource = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::to_string(Lire32(a, CRessource)); }},
    {"Date = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) {
         double d = 0;
         std::memcpy(&d, static_cast<const uint8_t*>(a) + CDate, 8);
         return DateToStr(d);
     }},
    {"Commentaire = '%s';", CCommentaire, 51},
    {"NomFichierArchive = '%s';", CArchive, 13},
    {.format = "LettreType = %d;",
     .membre = CLettre,
     .largeur = 4,
     .genre = GenreTrace::Reference,
     .identExterne = IdentLettreType,
     .tracerExterne = [](uint32_t n, int32_t retrait) { return TracerLettreTypeNumero(n, 0, "", retrait); }},
};

// The number given by the visit is dropped, because the routine works on the record that the visit
// has made current.
int32_t ParcourirNumerosCourriers(const std::vector<uint32_t>& numeros, const TRoutineCourrier& routine)
{
    return VisiterNumeros(TableCourrierEnvoye, numeros, [&](uint32_t) { return routine(); });
}

// Reads the whole table and lists the numbers that pass the test, without relying on the letter's
// own indexes. The guard puts the current record back afterwards; without a base the list is
// empty.
std::vector<uint32_t> CourriersOu(const std::function<bool(const TCourrierEnvoye&)>& test)
{
    std::vector<uint32_t> v;
    TCourrierEnvoye* h = HCourrier();
    if (!h)
        return v;
    XiPositionGuard garde(h);
    for (uint32_t n : NumerosDansIndex(TableCourrierEnvoye, 0))
        if (XiLireArticle(h, n) && test(*h))
            v.push_back(n);
    return v;
}

// The name comes from the base file: only a plain archive name reaches the disk.
void SupprimerArchive(const std::string& archive)
{
    if (!NomFichierArchiveValide(archive))
        return;
    // With an error code, a file that is absent or cannot be removed raises no exception; the
    // record is already deleted by then.
    std::error_code erreur;
    std::filesystem::remove(std::filesystem::path(DossierCourriersEnvoyes()) / archive, erreur);
}

} // namespace
} // namespace wincourrierenvoye

using namespace wincourrierenvoye;

// The two hooks belong with the layout: without them record numbers would go to the file where
// Idents are expected, and the reverse on reading.
const Table TableCourrierEnvoye{
    .nom = "CourrierEnvoye",
    .module = 0x8F,
    .tailleArticle = sizeof(TCourrierEnvoye),
    .index = IndexCourriers,
    .dispositions = DispositionsCourrier,
    .libelle = "CourrierEnvoye",
    .trace = TraceCourrier,
    .correctionImpossible = "Correction impossible pour le CourrierEnvoye ",
    .liens = LiensCourrier,
    // Letters sent are the base's own: a merge brings none along.
    .passesFusion = 0,
    .parDefaut = ModeDefauts::Vide,
    .apresLecture = ApresLectureCourrier,
    .apresEcriture = ApresEcritureCourrier,
    .etat = EtatDe<TCourrierEnvoye>,
    .verifierCourant = VerifierCourrierEnvoyeCourant,
};

void DeclarerTableCourrierEnvoye(TNetBase& base) { Declarer(TableCourrierEnvoye, base); }

// These kind numbers are stored in the records and used again in InscrireTableCourrierEnvoye, so
// they cannot be renumbered. Callers must be ready for a null table.
const Table* TableDeGenreDestinataire(uint8_t genre)
{
    switch (genre) {
    case 0: return &TableProfesseur;
    case 1: return &TableResponsable;
    case 2: return &TableEleve;
    default: return nullptr;
    }
}

TCourrierEnvoye* CourrierEnvoyeCourant() { return HCourrier(); }
uint32_t NombreCourriersEnvoyes() { return Nombre(TableCourrierEnvoye); }

bool AjouterCourrierEnvoye(uint8_t genre, uint8_t categorie, uint32_t ressource, uint32_t lettreType,
                           std::string_view nomFichierArchive, std::string_view commentaire, double date)
{
    if (!HCourrier() || cadre::ModeConsultation() || (lettreType != 0 && !ExisteLettreType(lettreType)))
        return false;
    // The lambda fills the new article. The sizes given to PoserTexte are those of the members, 51
    // and 13; an archive name of 12 characters fits in its 13 bytes.
    return Creer(TableCourrierEnvoye, [&](void* a) {
        auto* c = static_cast<TCourrierEnvoye*>(a);
        c->GenreDestinataire = genre;
        c->Categorie = categorie;
        c->Ressource = ressource;
        c->LettreType = lettreType;
        std::memcpy(static_cast<uint8_t*>(a) + CDate, &date, 8);
        PoserTexte(a, CCommentaire, 51, commentaire);
        PoserTexte(a, CArchive, 13, nomFichierArchive);
    });
}

// Works on the current letter, so a walk or a check must have placed it first; without a current
// record nothing changes.
bool ModifierLettreTypeCourrierEnvoye(uint32_t lettreType)
{
    TCourrierEnvoye* h = HCourrier();
    if (!h || XiNumeroCourant(h) == 0 || (lettreType != 0 && !ExisteLettreType(lettreType)))
        return false;
    return ModifierCourant(TableCourrierEnvoye, 0, [&](void* a) { static_cast<TCourrierEnvoye*>(a)->LettreType = lettreType; });
}

bool SupprimerCourrierEnvoyeCourant()
{
    TCourrierEnvoye* h = HCourrier();
    if (!h || XiNumeroCourant(h) == 0 || !XiLireArticle(h, XiNumeroCourant(h)))
        return false;
    // The name is taken before the deletion, while the record can still be read. The file goes
    // last, so a refused deletion leaves the record and its archive together.
    const std::string archive = LireTexte(h, CArchive, 13);
    if (!SupprimerCourant(TableCourrierEnvoye, true))
        return false;
    SupprimerArchive(archive);
    return true;
}

// Accepts a name such as "00001234.ACP": the length test comes first and makes the reads up to
// index 11 valid. A mixed-case extension such as "Acp" is refused. A name that passes holds no
// path separator, which SupprimerArchive counts on to stay in its folder.
bool NomFichierArchiveValide(std::string_view nom)
{
    if (nom.size() != 12 || nom[8] != '.')
        return false;
    for (size_t i = 0; i < 8; ++i)
        if (nom[i] < '0' || nom[i] > '9')
            return false;
    const std::string_view extension = nom.substr(9);
    return extension == "ACP" || extension == "ACR" || extension == "ACO" || extension == "acp" ||
           extension == "acr" || extension == "aco";
}

bool SupprimerCourrierEnvoye(uint32_t numero)
{
    // Read by number, so the letter need not be current; as above, the name must be taken before
    // the record goes.
    const std::string archive = cadre::Texte(TableCourrierEnvoye, numero, CArchive, 13);
    if (!Supprimer(TableCourrierEnvoye, numero, true))
        return false;
    SupprimerArchive(archive);
    return true;
}

int32_t ParcourirCourriersDe(uint8_t genre, uint32_t ressource, const TRoutineCourrier& routine)
{
    // The first lambda fills the key to look for and the second says whether a record still
    // belongs to it. Both have to use the members of the index key, kind then record.
    return ParcourirNumerosCourriers(NumerosDeCle<TCourrierEnvoye>(
                         TableCourrierEnvoye, IndexCourrierRessource,
                         [&](TCourrierEnvoye& c) {
                             c.GenreDestinataire = genre;
                             c.Ressource = ressource;
                         },
                         [&](const TCourrierEnvoye& c) { return c.GenreDestinataire == genre && c.Ressource == ressource; }),
                     routine);
}

// Dates are days with the time as fraction. For au = 45000 or 45000.75, fin is 45001: a letter
// dated 45000.9 is kept and one dated 45001 is not. The start is used as given, so a du with a
// time of day begins at that time.
int32_t ParcourirCourriersEnvoyesEntreDates(uint8_t genre, double du, double au, const TRoutineCourrier& routine)
{
    // Up to the end of the last day: before the next one.
    const double fin = std::trunc(au) + 1;
    return ParcourirNumerosCourriers(NumerosDeCle<TCourrierEnvoye>(
                         TableCourrierEnvoye, IndexCourrierDate,
                         [&](TCourrierEnvoye& c) {
                             c.GenreDestinataire = genre;
                             std::memcpy(reinterpret_cast<uint8_t*>(&c) + CDate, &du, 8);
                         },
                         [&](const TCourrierEnvoye& c) {
                             double d = 0;
                             std::memcpy(&d, reinterpret_cast<const uint8_t*>(&c) + CDate, 8);
                             return c.GenreDestinataire == genre && d < fin;
                         }),
                     routine);
}

// The first pass goes through the index; the second then reads the whole table for letters whose
// reference remains. The second list is built after the first pass has run, so letters whose
// reference the routine cleared are not met again, while a routine that leaves it in place meets
// them twice. A nonzero answer ends the first pass but does not prevent the second.
int32_t ParcourirCourriersDeLettreType(uint32_t lettreType, const TRoutineCourrier& routine)
{
    ParcourirNumerosCourriers(NumerosAvecValeur(TableCourrierEnvoye, IndexCourrierLettreType, CLettre, lettreType), routine);
    return ParcourirNumerosCourriers(CourriersOu([&](const TCourrierEnvoye& c) { return c.LettreType == lettreType; }), routine);
}

bool VerifierCourrierEnvoyeCourant(bool corriger, bool signaler)
{
    TCourrierEnvoye* h = HCourrier();
    if (!h || XiNumeroCourant(h) == 0)
        return true;
    // Reads the member afresh at each call, so it gives the new state once the repair has cleared
    // the reference.
    const auto valide = [h] { return h->LettreType == 0 || ExisteLettreType(h->LettreType); };
    if (valide())
        return true;
    // A repaired fault still answers false.
    VerifierAvecReparation(
        corriger, signaler, "NumeroLettreType incorrect pour le CourrierEnvoye ", TableCourrierEnvoye.correctionImpossible,
        valide, [] { ModifierLettreTypeCourrierEnvoye(0); }, [] { return TracerCourrierEnvoye(1); },
        [] { SupprimerCourrierEnvoyeCourant(); });
    return false;
}

std::string TracerCourrierEnvoye(uint64_t champs, const std::string& texte, int32_t retrait, bool recursif,
                                 bool lettreTypeParIdent)
{
    return TracerCourant(TableCourrierEnvoye, champs, texte, recursif, lettreTypeParIdent, retrait);
}

void InscrireTableCourrierEnvoye()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableCourrierEnvoye.nom, DeclarerTableCourrierEnvoye);
    // A deleted addressee takes his letters with him.
    const auto supprimer = [](uint8_t genre) {
        // The kind is captured by copy because the inner function outlives the call that makes it.
        // Deleting the current letter does not disturb the walk, whose numbers were gathered
        // beforehand.
        return [genre](uint32_t ressource) {
            ParcourirCourriersDe(genre, ressource, [] {
                SupprimerCourrierEnvoyeCourant();
                return 0;
            });
        };
    };
    InscrireEtapeSuppression(TableProfesseur, RangSuppressionProfesseur::Courriers, supprimer(0));
    InscrireEtapeSuppression(TableResponsable, RangSuppressionResponsable::Courriers, supprimer(1));
    InscrireEtapeSuppression(TableEleve, RangSuppressionEleve::Courriers, supprimer(2));
    // A deleted template leaves its letters without one; a letter sent is a use of its template.
    InscrireEtapeSuppression(TableLettreType, 0, [](uint32_t lettreType) {
        ParcourirCourriersDeLettreType(lettreType, [] {
            ModifierLettreTypeCourrierEnvoye(0);
            return 0;
        });
    });
    // Answering 1 stops the walk at the first letter, so the probe costs one visit however many
    // letters there are.
    InscrireSondeUtilisation(TableProfesseur, BitUtilisationProfesseur::Courriers, [](uint32_t professeur) {
        return ParcourirCourriersDe(0, professeur, [] { return 1; }) != 0;
    });
    InscrireSondeUtilisation(TableResponsable, BitUtilisationResponsable::Courriers, [](uint32_t responsable) {
        return ParcourirCourriersDe(1, responsable, [] { return 1; }) != 0;
    });
    InscrireSondeUtilisation(TableLettreType, BitUtilisationLettreTypeCourrier, [](uint32_t lettreType) {
        return !NumerosAvecValeur(TableCourrierEnvoye, IndexCourrierLettreType, CLettre, lettreType).empty();
    });
}
