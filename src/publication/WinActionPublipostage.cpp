/*
 * Turns what the user has selected or displayed into the recipients of a mail merge: teachers,
 * students or guardians, each with the contexts their letter is about. A source's Preparer gathers
 * the displays and the letter categories allowed; ConstruireDestinataires then empties the earlier
 * result and builds recipients and contexts from one display and one choice. To merge a letter,
 * Positionner makes the recipient's and contexts' records current in the shared tables, and
 * Restaurer must follow to give the positions back. The source owns recipients and contexts, and
 * recipients hold plain pointers to contexts. Sources can also be made by class name once
 * InscrirePublipostage has run.
 */
#include "publication/WinActionPublipostage.h"

#include "absences/WinRelationCoursSubstitut.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinConvocationConseil.h"
#include "councils/WinEleveConseil.h"
#include "councils/WinParentDEleveConseil.h"
#include "councils/WinSessionConseil.h"
#include "datafile/ApresChargement.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/WinSessionRencontre.h"
#include "model/courses/TableCours.h"
#include "model/records/Eleves.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/OperationsEleves.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cctype>

namespace actionpublipostage {
namespace {

// The index whose order gives a recipient's Rang.
constexpr int32_t IndexNomsPublipostage = 3;

// 0 stands for no record: the table has no handle.
uint32_t NumeroCourant(const cadre::Table& t)
{
    void* h = cadre::Handle(t);
    return h ? XiNumeroCourant(h) : 0;
}

// Position of the record in the index order; 0 when the table has no handle or the record does not
// exist, so existence is checked before the position is asked.
uint32_t RangDans(const cadre::Table& t, uint32_t numero)
{
    void* h = cadre::Handle(t);
    return h && cadre::Existe(t, numero) ? XiPositionDeArticle(h, numero, IndexNomsPublipostage) : 0;
}

// Runs f on one record and returns its result, or a value-initialised one when the record cannot
// be read: false for the SMS flags, 0 for a record number. Callers rely on that default instead of
// testing existence first. T must be the record type of the table, because the cast is unchecked.
template <class T, class F>
auto SurFiche(const cadre::Table& t, uint32_t numero, F f) -> decltype(f(std::declval<const T&>()))
{
    using R = decltype(f(std::declval<const T&>()));
    return cadre::SurArticle(t, numero, R{}, [&](void* h) { return f(*static_cast<const T*>(h)); });
}

// A number as the Part reads one: an optional sign, then decimal digits, within 32 bits.
bool LireEntier32(const std::string& texte, int64_t& valeur)
{
    size_t i = 0;
    bool negatif = false;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-'))
        negatif = texte[i++] == '-';
    // Empty text and a lone sign are both refused here, since no digit follows.
    if (i == texte.size())
        return false;
    int64_t v = 0;
    for (; i < texte.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(texte[i])))
            return false;
        v = v * 10 + (texte[i] - '0');
        // Stopping at each digit keeps v small enough for the next multiplication by 10, so a very
        // long text cannot overflow the 64 bits. The bound is one above the largest positive
        // value, to let -2147483648 through.
        if (v > int64_t{2147483648})
            return false;
    }
    v = negatif ? -v : v;
    // The sign is known now: 2147483648 is refused here, while -2147483648 is kept.
    if (v > int64_t{2147483647} || v < -int64_t{2147483648})
        return false;
    // Written on success only; on failure the caller's value is unchanged.
    valeur = v;
    return true;
}

} // namespace
} // namespace actionpublipostage

using namespace actionpublipostage;

// ---- Contexts ------------------------------------------------------------------------------------

TPositionsGardees::TPositionsGardees() = default;
// Positions still held are given back even when the caller never reached Restaurer.
TPositionsGardees::~TPositionsGardees() { Restaurer(); }

// Must be called before the table is moved, as the guard is built on the position of that moment.
// A table without a handle is passed over.
void TPositionsGardees::Garder(const cadre::Table& table)
{
    if (void* h = cadre::Handle(table))
        FGardes.push_back(std::make_unique<XiPositionGuard>(h));
}

// The position is kept even when numero is 0 or the record is not found, so a false result still
// needs Restaurer.
bool TPositionsGardees::Lire(const cadre::Table& table, uint32_t numero)
{
    Garder(table);
    return numero != 0 && cadre::Chercher(table, numero);
}

void TPositionsGardees::Restaurer()
{
    // Guards are released from the last to the first. When one table was kept twice, its oldest
    // position is thus put back last and wins; clearing the vector would not promise that order.
    while (!FGardes.empty())
        FGardes.pop_back();
}

TContextePublipostage::~TContextePublipostage() = default;

void TContextePublipostage::Restaurer() { Positions.Restaurer(); }

bool TContextePublipostageEleve::Positionner() { return Positions.Lire(TableEleve, Numero); }

bool TContextePublipostageConseil::Positionner()
{
    // All three tables are kept before any read, because the chain below moves them one after the
    // other: the council, then its course, then its session. The chain stops at the first failure
    // and may leave some of them moved until Restaurer.
    Positions.Garder(TableConseilDeClasse);
    Positions.Garder(TableCours);
    Positions.Garder(TableSessionConseil);
    return ExisteConseil(Numero) && LireConseil(Numero) && ChercherCours(CoursDeConseil(Numero)) &&
           LireSessionConseil(SessionDeConseil(Numero));
}

bool TContextePublipostageSessionConseil::Positionner()
{
    Positions.Garder(TableSessionConseil);
    return ExisteSessionConseil(Numero) && LireSessionConseil(Numero);
}

bool TContextePublipostageSessionRencontre::Positionner() { return Positions.Lire(TableSessionRencontre, Numero); }

// Semaines holds the union of the weeks per course, whereas Cours and CoursARemplacer get one
// entry per call. Adding course 40 for week 10, then for week 12, leaves one map entry with both
// weeks and two entries in CoursARemplacer, each with its own week.
void TContextePublipostageSubstituts::AjouterCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
{
    Cours.push_back(cours);
    auto [place, nouveau] = Semaines.try_emplace(cours, semaines);
    // try_emplace leaves an existing entry untouched, so the new weeks have to be merged in by
    // hand.
    if (!nouveau)
        place->second = place->second | semaines;
    CoursARemplacer.push_back({cours, semaines});
}

// ---- Recipients ----------------------------------------------------------------------------------

struct TGenreDestinataire {
    uint8_t Genre;
    const cadre::Table* Table;
    // The functions below take a record number, so one constant object per genre serves all its
    // recipients, which keep only a pointer to it.
    std::string (*EMail)(uint32_t numero);
    std::string (*Telephone)(uint32_t numero);
    bool (*AccepteSMS)(uint32_t numero);
    std::string (*NomAffiche)(uint32_t numero);
    bool AvecInfos; // its identity record made current too, when it has one
    // Makes a recipient of the same class, which lets Copier work from the base class.
    std::unique_ptr<TDestinatairePublipostage> (*Creer)(TInfosPublipostage* source, uint32_t numero, uint32_t lettreType);
};

namespace actionpublipostage {
namespace {

// Gives each recipient class a plain function with the signature that Creer needs, since a
// constructor has no address.
template <class D>
std::unique_ptr<TDestinatairePublipostage> CreerDestinataire(TInfosPublipostage* source, uint32_t numero,
                                                             uint32_t lettreType)
{
    return std::make_unique<D>(source, numero, lettreType);
}

std::string TelephoneProfesseur(uint32_t professeur)
{
    void* h = cadre::Handle(TableInfosProfesseur);
    if (!h || !ProfesseurExiste(professeur))
        return {};
    // The search below moves the table, so its position is guarded; the guard is released once the
    // text has been read into the returned string.
    XiPositionGuard garde(h);
    if (!ChercherInfosProfesseurDeProfesseur(professeur))
        return {};
    const auto* i = cadre::Article<TInfosProfesseur>(TableInfosProfesseur);
    // The size of the field bounds the read, so it does not depend on a terminator in the record.
    return cadre::LireTexte(i->NumeroTel2, 0, sizeof i->NumeroTel2);
}

// The only genre with AvecInfos set: its telephone and part of its merged fields come from a
// second table, which Positionner makes current as well.
const TGenreDestinataire GenreProfesseur{
    GenreDestinataire::Professeur,
    &TableProfesseur,
    EMailProfesseur,
    TelephoneProfesseur,
    [](uint32_t n) { return SurFiche<TProfesseur>(TableProfesseur, n, [](const TProfesseur& p) { return p.AccepteSMS == 1; }); },
    [](uint32_t n) { return NomCompletProfesseur(n, 3); },
    true,
    CreerDestinataire<TDestinataireProfesseur>};

const TGenreDestinataire GenreEleve{
    GenreDestinataire::Eleve,
    &TableEleve,
    EmailEleve,
    TelephoneEleve,
    [](uint32_t n) { return SurFiche<TEleve>(TableEleve, n, [](const TEleve& e) { return e.AvecSMS == 1; }); },
    NomEleve,
    false,
    CreerDestinataire<TDestinataireEleve>};

const TGenreDestinataire GenreResponsable{
    GenreDestinataire::Responsable,
    &TableResponsable,
    EMailResponsable,
    TelephonePortableResponsable,
    [](uint32_t n) {
        // A guardian whose record is missing does not accept SMS: SurFiche then returns false.
        return SurFiche<TResponsable>(TableResponsable, n, [](const TResponsable& r) { return r.AvecSMS == 1; });
    },
    [](uint32_t n) { return NomResponsable(n) + " " + PrenomsResponsable(n); },
    false,
    CreerDestinataire<TDestinataireResponsable>};

} // namespace
} // namespace actionpublipostage

// Only the address of genre is kept, so it must outlive the recipient; the three constants above
// do. Source is not owned either.
TDestinatairePublipostage::TDestinatairePublipostage(const TGenreDestinataire& genre, TInfosPublipostage* source,
                                                     uint32_t numero, uint32_t lettreType)
    : Source(source), LettreType(lettreType), Numero(numero), FGenre(&genre)
{
    // The letter in use starts as the letter given.
    NumeroLettreType = lettreType;
}

TDestinatairePublipostage::~TDestinatairePublipostage() = default;

TDestinataireProfesseur::TDestinataireProfesseur(TInfosPublipostage* source, uint32_t numero, uint32_t lettreType)
    : TDestinatairePublipostage(GenreProfesseur, source, numero, lettreType)
{
}
TDestinataireEleve::TDestinataireEleve(TInfosPublipostage* source, uint32_t numero, uint32_t lettreType)
    : TDestinatairePublipostage(GenreEleve, source, numero, lettreType)
{
}
TDestinataireResponsable::TDestinataireResponsable(TInfosPublipostage* source, uint32_t numero, uint32_t lettreType)
    : TDestinatairePublipostage(GenreResponsable, source, numero, lettreType)
{
}

uint8_t TDestinatairePublipostage::Genre() const { return FGenre->Genre; }
std::string TDestinatairePublipostage::EMail() const { return FGenre->EMail(Numero); }
std::string TDestinatairePublipostage::Telephone() const { return FGenre->Telephone(Numero); }
bool TDestinatairePublipostage::AccepteSMS() const { return FGenre->AccepteSMS(Numero); }
// The rank is looked up at each call in the table itself, not stored.
uint32_t TDestinatairePublipostage::Rang() const { return RangDans(*FGenre->Table, Numero); }
std::string TDestinatairePublipostage::NomAffiche() const { return FGenre->NomAffiche(Numero); }
// The copy is rebuilt from the source, the number and the letter given at construction. Contexts
// and kept positions are not carried over, so a caller that needs the contexts must add them.
std::unique_ptr<TDestinatairePublipostage> TDestinatairePublipostage::Copier() const
{
    return FGenre->Creer(Source, Numero, LettreType);
}

// "01 23-45 67 89" becomes "0123456789": ten characters, value 123456789, accepted. "0000000000"
// is refused for its value 0, "9876543210" because it does not fit in 32 bits, and a number
// written with dots because only blanks and hyphens are removed.
bool TDestinatairePublipostage::PeutRecevoirSMS() const
{
    if (!AccepteSMS())
        return false;
    std::string numero = Telephone();
    std::erase_if(numero, [](char c) { return c == ' ' || c == '-'; });
    int64_t valeur = 0;
    return numero.size() == 10 && LireEntier32(numero, valeur) && valeur != 0;
}

bool TDestinatairePublipostage::Positionner()
{
    bool trouve = true;
    // The call stands before the "&&" on purpose: every context is positioned even after one has
    // failed. The other order would skip the rest and merge the letter with whatever records were
    // current.
    for (TContextePublipostage* c : Contextes)
        trouve = c->Positionner() && trouve;
    // The recipient's own record is placed after the contexts, so none of them can move its table
    // away afterwards. Without it there is no letter, hence the early return; the contexts'
    // positions stay held until Restaurer.
    if (!FPositions.Lire(*FGenre->Table, Numero))
        return false;
    // A teacher without his identity record still gets his letter: its fields merge empty.
    if (FGenre->AvecInfos && cadre::Handle(TableInfosProfesseur)) {
        FPositions.Garder(TableInfosProfesseur);
        ChercherInfosProfesseurDeProfesseur(Numero);
    }
    return trouve;
}

void TDestinatairePublipostage::Restaurer()
{
    FPositions.Restaurer();
    for (TContextePublipostage* c : Contextes)
        c->Restaurer();
}

uint8_t TDestinatairePublipostage::Categorie() const { return Source ? Source->Categorie(Genre()) : 0; }

// A teacher stands for the substitute of the letter; other genres give 0, no record.
uint32_t TDestinatairePublipostage::Remplacant() const
{
    return Genre() == GenreDestinataire::Professeur ? Numero : 0;
}

// Points into the recipient's context, so it is valid only until the source is emptied or rebuilt.
// Null when the recipient has no context of substitutions.
const std::vector<TCoursARemplacer>* TDestinatairePublipostage::CoursARemplacer() const
{
    const auto* c = ContexteDeClasse<TContextePublipostageSubstituts>();
    return c ? &c->CoursARemplacer : nullptr;
}

// ---- Sources -------------------------------------------------------------------------------------

TInfosPublipostage::~TInfosPublipostage()
{
    // The recipients point at the contexts: they go first.
    Destinataires.clear();
    Contextes.clear();
}

// Recipients go before the contexts they point at. Affichages is left alone, so the recipients can
// be built again for another display or choice without a new Preparer.
void TInfosPublipostage::Vider()
{
    Destinataires.clear();
    Contextes.clear();
}

// A source that does not replace this method has no recipients; the earlier ones are still
// dropped.
int32_t TInfosPublipostage::ConstruireDestinataires(int32_t, int32_t)
{
    Vider();
    return 0;
}

// An index out of range gives 0, which is also the genre the substitutes' source uses, so 0 alone
// does not prove that the display is missing.
uint8_t TInfosPublipostage::GenreAffichage(int32_t i) const
{
    return i >= 0 && i < NombreAffichages() ? Affichages[size_t(i)]->Genre : 0;
}

uint8_t TInfosPublipostage::ChoixAffichage(int32_t i) const
{
    return i >= 0 && i < NombreAffichages() ? Affichages[size_t(i)]->Choix : 0;
}

// Choix is a set of bits, one per possible choice: 5 is binary 101, choices 0 and 2, and counts 2.
int32_t TInfosPublipostage::NombreChoix(int32_t i) const
{
    const uint8_t c = ChoixAffichage(i);
    return int32_t((c & 1) != 0) + int32_t((c & 2) != 0) + int32_t((c & 4) != 0);
}

// A choice that is not offered has no list at all, and counts 0 like an empty one.
int32_t TInfosPublipostage::NombreElements(int32_t i, int32_t choix) const
{
    if (i < 0 || i >= NombreAffichages() || choix < 0 || choix > 2)
        return 0;
    const auto& e = Affichages[size_t(i)]->Elements[size_t(choix)];
    return e ? int32_t(e->size()) : 0;
}

std::string TInfosPublipostage::LibelleSupport() const
{
    return Support == 0   ? TraduireCle("WinActionPublipostageSupportCourrierLettre")
           : Support == 1 ? TraduireCle("WinActionPublipostageSupportCourrierSMS")
                          : std::string();
}

// Calls add up: a genre authorised twice keeps the categories of both. The list is sorted again
// and cleared of duplicates after each insertion, because CategorieAutorisee searches it by
// bisection.
void TInfosPublipostage::AutoriserCategories(std::initializer_list<uint8_t> genres,
                                             std::initializer_list<uint8_t> categories)
{
    for (uint8_t g : genres) {
        std::vector<uint8_t>& c = Autorisations[g];
        c.insert(c.end(), categories.begin(), categories.end());
        std::sort(c.begin(), c.end());
        c.erase(std::unique(c.begin(), c.end()), c.end());
    }
}

bool TInfosPublipostage::CategorieAutorisee(uint8_t genre, uint8_t categorie) const
{
    const auto p = Autorisations.find(genre);
    return p != Autorisations.end() && std::binary_search(p->second.begin(), p->second.end(), categorie);
}

std::vector<uint8_t> TInfosPublipostage::GenresAutorises() const
{
    std::vector<uint8_t> g;
    for (const auto& [genre, categories] : Autorisations)
        g.push_back(genre);
    return g;
}

std::vector<uint8_t> TInfosPublipostage::CategoriesAutorisees(uint8_t genre) const
{
    const auto p = Autorisations.find(genre);
    return p == Autorisations.end() ? std::vector<uint8_t>{} : p->second;
}

// A genre from 3 up is ignored, as the arrays have one place for each of the genres 0 to 2.
void TInfosPublipostage::FixerLettreType(uint8_t genre, uint32_t lettreType)
{
    if (genre < 3)
        LettresTypes[genre] = lettreType;
}

void TInfosPublipostage::FixerCategorie(uint8_t genre, uint8_t categorie)
{
    if (genre < 3)
        Categories[genre] = categorie;
}

// The lowest genre wins. 0 is returned both when genre 0 has a letter and when none has, so a
// caller that must tell them apart has to ask AvecLettreType.
uint8_t TInfosPublipostage::PremierGenreAvecLettreType() const
{
    for (uint8_t g = 0; g < 3; ++g)
        if (AvecLettreType(g))
            return g;
    return 0;
}

TDestinatairePublipostage* TInfosPublipostage::Destinataire(int32_t i) const
{
    return i >= 0 && i < NombreDestinataires() ? Destinataires[size_t(i)].get() : nullptr;
}

TDestinatairePublipostage* TInfosPublipostage::ChercherDestinataire(uint8_t genre, uint32_t numero) const
{
    for (const auto& d : Destinataires)
        if (d->Genre() == genre && d->Numero == numero)
            return d.get();
    return nullptr;
}

// Compares addresses, so a pointer the source does not own removes nothing. The recipient is
// destroyed and the caller's pointer must not be used again; its contexts stay until Vider.
void TInfosPublipostage::RetirerDestinataire(TDestinatairePublipostage* destinataire)
{
    std::erase_if(Destinataires, [&](const auto& d) { return d.get() == destinataire; });
}

int32_t TInfosPublipostage::NombreDestinatairesSMS() const
{
    return int32_t(std::count_if(Destinataires.begin(), Destinataires.end(),
                                 [](const auto& d) { return d->PeutRecevoirSMS(); }));
}

int32_t TInfosPublipostage::NombreDestinatairesAvecEMail() const
{
    return int32_t(
        std::count_if(Destinataires.begin(), Destinataires.end(), [](const auto& d) { return d->AEMail(); }));
}

// Each genre once, in ascending order, whatever the order of the recipients.
std::vector<uint8_t> TInfosPublipostage::GenresDestinataires() const
{
    std::vector<uint8_t> g;
    for (const auto& d : Destinataires)
        if (std::find(g.begin(), g.end(), d->Genre()) == g.end())
            g.push_back(d->Genre());
    std::sort(g.begin(), g.end());
    return g;
}

// One genre only is served: the first that has a letter decides whether the students themselves or
// their guardians receive it. With any other genre nothing is added.
void TInfosPublipostage::AjouterEleves(const std::vector<uint32_t>& eleves)
{
    switch (PremierGenreAvecLettreType()) {
    case GenreDestinataire::Eleve:
        for (uint32_t e : eleves)
            AjouterDestinataire<TDestinataireEleve>(e, GenreDestinataire::Eleve);
        break;
    case GenreDestinataire::Responsable:
        for (uint32_t e : eleves) {
            std::vector<uint32_t> responsables;
            // The numbers are noted during the traversal and the recipients added after it, so
            // that nothing done while adding can disturb the current record the traversal depends
            // on.
            ParcourirResponsablesConvoquesDEleve(3, e, [&] {
                responsables.push_back(NumeroCourant(TableResponsable));
                return false;
            });
            for (uint32_t r : responsables) {
                auto& d = AjouterDestinataire<TDestinataireResponsable>(r, GenreDestinataire::Responsable);
                // The guardian's letter is about this student, so each pair of guardian and
                // student gets its own context.
                d.AjouterContexte(&CreerContexte<TContextePublipostageEleve>(e));
            }
        }
        break;
    default:
        break;
    }
}

// ---- The substitutes' source ---------------------------------------------------------------------

bool EstRemplacantDuCours(uint32_t professeur, uint32_t cours, const TypeDomaineHebdomadaire& semaines)
{
    auto parmi = [&](uint32_t c) {
        const std::vector<uint32_t> p = RessourcesDeGenreDuCours(c, GenreDestinataire::Professeur, semaines);
        return std::find(p.begin(), p.end(), professeur) != p.end();
    };
    // 0 means that the course replaces no other; every teacher it has in these weeks then counts
    // as a substitute.
    const uint32_t normal = CoursNormalDuSubstitut(cours);
    // A teacher who also has the normal course in the same weeks is just keeping his own class. If
    // course 40 has teachers 7 and 9 and its normal course has 7, only 9 is a substitute.
    return parmi(cours) && !(normal != 0 && parmi(normal));
}

// There is one display with one choice, and it holds copies of Cours and Semaines. The recipients
// are built from the members themselves, so both must be filled before either call.
int32_t TInfosPublipostageFromTableauSubstituts::Preparer()
{
    Affichages.clear();
    auto a = std::make_unique<TInfosPublipostageAffichage>();
    a->Genre = 0;
    a->Choix = 1;
    a->Elements[0] = std::make_unique<std::vector<uint32_t>>(Cours);
    a->Domaines[0] = std::make_unique<std::map<uint32_t, TypeDomaineHebdomadaire>>(Semaines);
    Affichages.push_back(std::move(a));
    MultiLettresTypes = 0;
    ChoixDirect = 1;
    AutoriserCategories({GenreDestinataire::Professeur}, {CategorieCourrier::Remplacement});
    return 1;
}

int32_t TInfosPublipostageFromTableauSubstituts::ConstruireDestinataires(int32_t, int32_t)
{
    Vider();
    // A course without an entry gets an empty set of weeks rather than an insertion in the map.
    auto semaines = [&](uint32_t cours) {
        const auto p = Semaines.find(cours);
        return p == Semaines.end() ? TypeDomaineHebdomadaire{} : p->second;
    };
    // A substitute already chosen receives all the courses in one context, without checking that
    // he teaches them.
    if (Remplacant != TousLesRemplacants) {
        auto& d = AjouterDestinataire<TDestinataireProfesseur>(Remplacant, GenreDestinataire::Professeur);
        auto& c = CreerContexte<TContextePublipostageSubstituts>();
        d.AjouterContexte(&c);
        for (uint32_t cours : Cours)
            c.AjouterCours(cours, semaines(cours));
        return NombreDestinataires();
    }
    for (uint32_t cours : Cours) {
        const TypeDomaineHebdomadaire w = semaines(cours);
        // The teachers are taken over all weeks as candidates, then EstRemplacantDuCours keeps
        // those who are substitutes in the course's own weeks.
        for (uint32_t p : RessourcesDeGenreDuCours(cours, GenreDestinataire::Professeur, TypeDomaineHebdomadaire::Toutes())) {
            if (!EstRemplacantDuCours(p, cours, w))
                continue;
            // One recipient and one context per teacher: if teacher 9 replaces on courses 40 and
            // 41, the second course finds both already made and is only added to the context, so
            // he gets a single letter.
            auto* d = ChercherDestinataire(GenreDestinataire::Professeur, p);
            TContextePublipostageSubstituts* c = d ? d->ContexteDeClasse<TContextePublipostageSubstituts>() : nullptr;
            if (!d)
                d = &AjouterDestinataire<TDestinataireProfesseur>(p, GenreDestinataire::Professeur);
            if (!c) {
                c = &CreerContexte<TContextePublipostageSubstituts>();
                d->AjouterContexte(c);
            }
            c->AjouterCours(cours, w);
        }
    }
    return NombreDestinataires();
}

// ---- One council ---------------------------------------------------------------------------------

void TInfosPublipostage::AjouterConseil(uint32_t conseil)
{
    // One context serves every recipient of this council, whichever genre they are.
    auto& contexte = CreerContexte<TContextePublipostageConseil>(conseil);
    // Teachers come from the council's course, not from the convocations, which serve below for
    // students and guardians.
    if (AvecLettreType(GenreDestinataire::Professeur))
        for (uint32_t p : RessourcesDeGenreDuCours(CoursDeConseil(conseil), GenreDestinataire::Professeur,
                                                   TypeDomaineHebdomadaire::Toutes()))
            AjouterDestinataire<TDestinataireProfesseur>(p, GenreDestinataire::Professeur).AjouterContexte(&contexte);
    // The participants convened, read where they lie (the tables' positions kept).
    std::vector<std::pair<uint8_t, uint32_t>> convoques;
    ParcourirConvocationsDeConseil(conseil, [&] {
        const auto* c = ConvocationsConseil::Courant();
        if (c) {
            const uint8_t genre = c->GenreConvoque; // copied out of the packed record
            const uint32_t participant = c->RessourceConvoquee;
            convoques.emplace_back(genre, participant);
        }
        return false;
    });
    if (AvecLettreType(GenreDestinataire::Eleve))
        for (const auto& [genre, participant] : convoques) {
            if (genre != GenreParticipantConseil::Eleve)
                continue;
            // The convocation names a participant record of the council, not the student, so one
            // more step is needed. 0 means that the record is missing or names no student, and it
            // is skipped.
            const uint32_t eleve =
                SurFiche<TEleveConseil>(TableEleveConseil, participant, [](const TEleveConseil& e) { return e.Eleve; });
            if (eleve != 0)
                AjouterDestinataire<TDestinataireEleve>(eleve, GenreDestinataire::Eleve).AjouterContexte(&contexte);
        }
    if (AvecLettreType(GenreDestinataire::Responsable))
        for (const auto& [genre, participant] : convoques) {
            if (genre != GenreParticipantConseil::ParentDEleve)
                continue;
            // The same detour for guardians, through the parent participant's record.
            const uint32_t responsable = SurFiche<TParentDEleveConseil>(
                TableParentDEleveConseil, participant, [](const TParentDEleveConseil& p) { return p.Responsable; });
            if (responsable != 0)
                AjouterDestinataire<TDestinataireResponsable>(responsable, GenreDestinataire::Responsable)
                    .AjouterContexte(&contexte);
        }
}

// ---- The displays' sources -----------------------------------------------------------------------

CrochetsSourcesPublipostage& CrochetsDesSourcesPublipostage()
{
    // The hooks may be empty, so each use tests its function before the call and goes on with an
    // empty answer.
    static CrochetsSourcesPublipostage crochets;
    return crochets;
}

namespace actionpublipostage {
namespace {

namespace GL = GenreListePublipostage;

// Without a hook the list is empty, and AjouterAffichage then drops the display.
std::vector<uint32_t> ElementsDuGenre(uint8_t genre, uint8_t choix)
{
    std::vector<uint32_t> e;
    if (const auto& f = CrochetsDesSourcesPublipostage().ElementsDuGenre)
        f(genre, choix, e);
    return e;
}

bool GroupeDeTravailCourant(std::string_view groupe)
{
    const auto& f = CrochetsDesSourcesPublipostage().EstGroupeDeTravailCourant;
    return f && f(groupe);
}

// Appends without clearing, so that callers can gather several classes and parts in one vector; a
// student met twice is listed twice until the caller removes duplicates.
void ElevesDeClasse(uint32_t classe, std::vector<uint32_t>& eleves)
{
    ParcourirElevesDeClasse(classe, [&] {
        eleves.push_back(NumeroCourant(TableEleve));
        return false;
    });
}

void ElevesDePartie(uint32_t partie, std::vector<uint32_t>& eleves)
{
    ParcourirElevesDePartie(partie, [&] {
        eleves.push_back(NumeroCourant(TableEleve));
        return false;
    });
}

void ElevesDeGroupe(uint32_t groupe, std::vector<uint32_t>& eleves)
{
    std::vector<std::pair<uint8_t, uint32_t>> composantes;
    // Components are gathered first, so that the traversals of students below do not run inside
    // this one.
    ParcourirComposantesDuGroupe(groupe, [&](const TVisiteRessource& v) {
        composantes.emplace_back(v.Genre, v.Ressource);
        return false;
    }, nullptr);
    // Genre 2 is read as a class; any other component is read as a part of a class.
    for (const auto& [genre, composante] : composantes)
        (genre == 2 ? ElevesDeClasse : ElevesDePartie)(composante, eleves);
}

} // namespace
} // namespace actionpublipostage

// Each bit of choix asks for one list: 5 fills Elements[0] and Elements[2] and leaves Elements[1]
// null. The display is added only if at least one list has an element, so the caller must not
// assume that the count has grown.
void TInfosPublipostageFromAffichageListe::AjouterAffichage(uint8_t genre, uint8_t choix)
{
    auto a = std::make_unique<TInfosPublipostageAffichage>();
    a->Genre = genre;
    a->Choix = choix;
    bool trouve = false;
    for (uint8_t c = 0; c < 3; ++c) {
        if (!(choix & (1u << c)))
            continue;
        a->Elements[c] = std::make_unique<std::vector<uint32_t>>(ElementsDuGenre(genre, c));
        trouve = trouve || !a->Elements[c]->empty();
    }
    if (trouve)
        Affichages.push_back(std::move(a));
}

void TInfosPublipostageFromAffichageListeParticipantSession::AjouterAffichage(uint8_t genre, uint8_t choix)
{
    const int32_t avant = NombreAffichages();
    TInfosPublipostageFromAffichageListe::AjouterAffichage(genre, choix);
    // Nothing was added, so back() would be an earlier display, or no element at all.
    if (NombreAffichages() == avant)
        return;
    for (auto& elements : Affichages.back()->Elements)
        if (elements)
            std::erase_if(*elements, [](uint32_t e) { return (e >> 16) != 0; });
}

void TInfosPublipostageFromAffichageListe::AutoriserSelonGenre(uint8_t genre)
{
    namespace G = GenreDestinataire;
    namespace K = CategorieCourrier;
    const bool rencontres = GroupeDeTravailCourant("RENC");
    switch (genre) {
    case GL::Professeurs:
        AutoriserCategories({G::Professeur}, {rencontres ? K::Rencontre : K::Divers});
        break;
    case GL::Classes:
    case GL::Groupes:
        AutoriserCategories({G::Responsable, G::Eleve}, {K::Divers});
        break;
    case GL::Eleves:
        // Meetings add a category for guardians; the general category below is granted in both
        // cases, and AutoriserCategories joins the two.
        if (rencontres)
            AutoriserCategories({G::Responsable}, {K::Rencontre});
        AutoriserCategories({G::Responsable, G::Eleve}, {K::Divers});
        break;
    case GL::Conseils: {
        const auto& vieScolaire = CrochetsDApresChargement().ModeVieScolaire;
        // Students and guardians can receive council letters only when the base manages students
        // and the school-life mode is on. An absent hook counts as off; it is tested before the
        // call because calling an empty std::function throws.
        if (InfosBase().GestionEleves && vieScolaire && vieScolaire()) {
            AutoriserCategories({G::Professeur, G::Responsable, G::Eleve}, {K::Conseil});
            MultiLettresTypes = 1;
        } else {
            AutoriserCategories({G::Professeur}, {K::Conseil});
        }
        break;
    }
    case GL::Participants:
        AutoriserCategories({G::Professeur}, {K::SessionConseil});
        break;
    case GL::Responsables:
        AutoriserCategories({G::Responsable}, {K::ResponsableSansEleve});
        break;
    default:
        break;
    }
}

int32_t TInfosPublipostageFromAffichageListe::Preparer()
{
    const auto& s = CrochetsDesSourcesPublipostage();
    uint8_t genre = s.GenreCourant ? s.GenreCourant() : 0;
    // The sessions' page may show participants or councils beside the sessions. The list shown
    // decides what the letters are about, participants being asked first.
    if (genre == GL::SessionsConseil && s.ListeAffichee) {
        if (s.ListeAffichee(GL::Participants))
            genre = GL::Participants;
        else if (s.ListeAffichee(GL::Conseils))
            genre = GL::Conseils;
    }
    // Participants offer choices 0 and 2 (mask 5), the other genres all three (mask 7).
    AjouterAffichage(genre, genre == GL::Participants ? 5 : 7);
    // Students are offered as a second display, with choice 0 only, unless they are the main one
    // already. If the main display is empty the students take index 0, so callers should read
    // GenreAffichage rather than rely on the position.
    if (genre != GL::Eleves)
        AjouterAffichage(GL::Eleves, 1);
    AutoriserSelonGenre(genre);
    return NombreAffichages();
}

int32_t TInfosPublipostageFromFicheConseil::Preparer()
{
    AjouterAffichage(GL::Conseils, 1);
    AutoriserSelonGenre(GL::Conseils);
    return NombreAffichages();
}

int32_t TInfosPublipostageFromAffichageListe::ConstruireDestinataires(int32_t affichage, int32_t choix)
{
    Vider();
    // The earlier recipients are gone already at this point: a wrong index leaves the source
    // empty, not unchanged.
    if (affichage < 0 || affichage >= NombreAffichages() || choix < 0 || choix > 2)
        return 0;
    // What every recipient but the guardians alone and the councils' is written about too.
    std::vector<TContextePublipostage*> partages;
    const auto& s = CrochetsDesSourcesPublipostage();
    if (GroupeDeTravailCourant("RENC")) {
        const std::vector<uint32_t> sessions = ElementsDuGenre(GL::SessionsRencontre, 0);
        // Only the first session is used, and without one the letters simply have no such context.
        if (!sessions.empty())
            partages.push_back(&CreerContexte<TContextePublipostageSessionRencontre>(sessions.front()));
    } else if (s.EstOngletCourant && s.EstOngletCourant("CONS", "PART")) {
        const std::vector<uint32_t> sessions = ElementsDuGenre(GL::SessionsConseil, 0);
        if (!sessions.empty())
            partages.push_back(&CreerContexte<TContextePublipostageSessionConseil>(sessions.front()));
    }

    // Vider does not touch Affichages, so this reference stays valid while the recipients are
    // built.
    const TInfosPublipostageAffichage& a = *Affichages[size_t(affichage)];
    static const std::vector<uint32_t> aucun;
    // A choice that is not offered has a null list; the static empty vector lets the loops below
    // run without a test.
    const std::vector<uint32_t>& elements = a.Elements[size_t(choix)] ? *a.Elements[size_t(choix)] : aucun;
    // The students gathered from rows, each once: a sorted vector of record numbers.
    std::vector<uint32_t> eleves;
    // Rows can overlap, such as a class and one of its parts; without this a student would be
    // passed on twice. AjouterEleves then receives them in ascending order of number.
    auto uniques = [&eleves] {
        std::sort(eleves.begin(), eleves.end());
        eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
        return eleves;
    };
    switch (a.Genre) {
    case GL::Professeurs:
        for (uint32_t e : elements)
            AjouterDestinataire<TDestinataireProfesseur>(e, GenreDestinataire::Professeur);
        break;
    case GL::Classes:
        for (uint32_t e : elements) {
            // Under choice 0 an element packs two numbers: 0x00050003 is part 5 of class 3 and
            // gives the part's students, while 0x00000003 is class 3 itself. Under the other
            // choices the whole value is the class.
            if (choix == 0 && e > 0xFFFF)
                ElevesDePartie(e >> 16, eleves);
            else
                ElevesDeClasse(choix == 0 ? (e & 0xFFFF) : e, eleves);
        }
        AjouterEleves(uniques());
        break;
    case GL::Eleves:
        AjouterEleves(elements);
        break;
    case GL::Groupes:
        for (uint32_t e : elements) {
            if (choix != 0) {
                ElevesDeGroupe(e, eleves);
                continue;
            }
            if (e <= 0xFFFF) {
                ElevesDeGroupe(e, eleves);
                continue;
            }
            // Here the upper 16 bits are the number of the relation between group and component,
            // which gives the component's genre and number. A missing relation yields 0 and 0, and
            // the row is skipped.
            const auto [genre, composante] = SurFiche<TRelationGroupeComposante>(
                TableRelationGroupeComposante, e >> 16,
                [](const TRelationGroupeComposante& r) {
                    const uint8_t g = r.GenreComposante; // copied out of the packed record
                    const uint32_t c = r.Composante;
                    return std::pair<uint8_t, uint32_t>{g, c};
                });
            if (composante != 0)
                (genre == 2 ? ElevesDeClasse : ElevesDePartie)(composante, eleves);
        }
        AjouterEleves(uniques());
        break;
    case GL::Conseils:
        for (uint32_t e : elements)
            AjouterConseil(e);
        // Returns before the shared contexts are added: these recipients already have the context
        // of their council.
        return NombreDestinataires();
    case GL::Participants:
        for (uint32_t e : elements)
            AjouterDestinataire<TDestinataireProfesseur>(e & 0xFFFF, GenreDestinataire::Professeur);
        break;
    case GL::Responsables:
        for (uint32_t e : elements)
            AjouterDestinataire<TDestinataireResponsable>(e, GenreDestinataire::Responsable);
        // Guardians chosen directly are written to without any context.
        return NombreDestinataires();
    default:
        break;
    }
    // Every recipient of the other genres gets the same shared context, in addition to those of
    // its own.
    for (const auto& d : Destinataires)
        for (TContextePublipostage* c : partages)
            d->AjouterContexte(c);
    return NombreDestinataires();
}

// ---- The sources by name -------------------------------------------------------------------------

namespace actionpublipostage {
namespace {
using TFabriqueInfos = std::unique_ptr<TInfosPublipostage> (*)();
// std::less<> lets CreerInfosPublipostage search with a string_view without building a string. The
// static is made on first use, so it exists whenever registration runs.
std::map<std::string, TFabriqueInfos, std::less<>>& ClassesInfos()
{
    static std::map<std::string, TFabriqueInfos, std::less<>> classes;
    return classes;
}
template <class C>
std::unique_ptr<TInfosPublipostage> Fabriquer()
{
    return std::make_unique<C>();
}
} // namespace
} // namespace actionpublipostage

// Null for a name that is not registered, so the caller must test the result. InscrirePublipostage
// has to run first, or every name is unknown.
std::unique_ptr<TInfosPublipostage> CreerInfosPublipostage(std::string_view classe)
{
    const auto p = ClassesInfos().find(classe);
    return p == ClassesInfos().end() ? nullptr : p->second();
}

void InscrirePublipostage()
{
    VOK_UNITE_INSCRITE();
    // Assignment by key makes a second registration harmless: it replaces the entry with the same
    // function.
    ClassesInfos()["TInfosPublipostageFromAffichageListe"] = Fabriquer<TInfosPublipostageFromAffichageListe>;
    ClassesInfos()["TInfosPublipostageFromAffichageListeParticipantSession"] =
        Fabriquer<TInfosPublipostageFromAffichageListeParticipantSession>;
    ClassesInfos()["TInfosPublipostageFromFicheConseil"] = Fabriquer<TInfosPublipostageFromFicheConseil>;
}
