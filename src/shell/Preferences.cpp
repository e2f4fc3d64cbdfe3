/*
 * Saves and restores the user's preferences as one unlabelled sequence of items: a format mark, a
 * version, then values whose meaning comes only from their position. Lire and Ecrire must
 * therefore name the same items in the same order and with the same sizes. Simple values go
 * straight to the shared PreferencesUtilisateur object, others are handed to the unit registered
 * as their owner, and the extraction marks go to the records of the open tables. Reading is a
 * chain: once an item fails, that item and the later ones take their defaults. InscrirePreferences
 * hooks reading and writing into the base files and sets the first defaults.
 */
#include "shell/Preferences.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTables.h"
#include "datafile/FichiersBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/files/Proprietes.h"
#include "framework/files/QxStream.h"
#include "framework/base/Streams.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/TextesCours.h"
#include "model/records/Classes.h"
#include "model/records/CrochetsCoursRessources.h"
#include "model/records/Cours.h"
#include "model/records/Eleves.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "controls/base/ApplicationTarvesk.h"
#include "shell/ApplicationVok.h"
#include "shell/workgroups/AffichagesApplication.h"
#include "shell/workgroups/ArborescencesGroupes.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <array>
#include <cstring>
#include <optional>
#include <vector>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace fichier_preferences {

using I = ItemPreferences;
using namespace octets;

// First two bytes of the block; a stream that starts otherwise is not read further, and Lire
// reports it as damaged.
constexpr uint16_t MagiquePreferences = 0xDAED;
constexpr uint16_t LongueurAffichageCourant = 51; // length byte and 50 characters
// Written as a fixed block of 64 bytes, of which Ecrire fills the first six; Lire steps over it
// without using it.
constexpr int32_t TailleResumeGrille = 64;
// A record's ident on four bytes, then its mark on four.
constexpr int32_t TaillePaire = 8;

TPreferencesUtilisateur& P()
{
    return PreferencesUtilisateur();
}

// ---- Plain items ----

bool LireOctet(TQxStreamInfo& f, uint8_t& valeur)
{
    // Read into a local first, so a failed read leaves the caller's value as it was. The same
    // holds for the three readers that follow.
    uint8_t octet = 0;
    if (f.LireBloc(&octet, 1) != 1)
        return false;
    valeur = octet;
    return true;
}

bool LireBooleen(TQxStreamInfo& f, bool& valeur)
{
    uint8_t octet = 0;
    if (!LireOctet(f, octet))
        return false;
    // Any byte other than 0 counts as true, while EcrireBooleen writes only 0 or 1.
    valeur = octet != 0;
    return true;
}

bool LireEntier(TQxStreamInfo& f, int32_t& valeur)
{
    uint8_t octets[4];
    if (f.LireBloc(octets, 4) != 4)
        return false;
    // The bytes carry the unsigned pattern of the number, so negative values survive: EcrireEntier
    // makes the opposite cast.
    valeur = static_cast<int32_t>(GetU32(octets));
    return true;
}

template <size_t N>
bool LireBooleens(TQxStreamInfo& f, std::array<bool, N>& valeurs)
{
    uint8_t octets[N];
    if (f.LireBloc(octets, N) != static_cast<int32_t>(N))
        return false;
    for (size_t i = 0; i < N; ++i)
        valeurs[i] = octets[i] != 0;
    return true;
}

// Turns the number of bytes written into success or failure, so a partial write counts as a
// failure for the writers built on it.
bool EcrireBloc(TQxStreamInfo& f, const void* octets, int32_t taille)
{
    return f.EcrireBloc(octets, taille) == taille;
}

bool EcrireOctet(TQxStreamInfo& f, uint8_t valeur)
{
    return EcrireBloc(f, &valeur, 1);
}

bool EcrireBooleen(TQxStreamInfo& f, bool valeur)
{
    return EcrireOctet(f, valeur ? 1 : 0);
}

bool EcrireEntier(TQxStreamInfo& f, int32_t valeur)
{
    uint8_t octets[4];
    PutU32(octets, static_cast<uint32_t>(valeur));
    return EcrireBloc(f, octets, 4);
}

template <size_t N>
bool EcrireBooleens(TQxStreamInfo& f, const std::array<bool, N>& valeurs)
{
    uint8_t octets[N];
    for (size_t i = 0; i < N; ++i)
        octets[i] = valeurs[i] ? 1 : 0;
    return EcrireBloc(f, octets, N);
}

// Bytes left in the underlying stream. TLecture uses it to tell damage from the end of a shorter
// file, and LireMarques to bound a count.
int64_t Restant(TQxStreamInfo& f)
{
    return f.Flux().Restant();
}

// ---- The display shown ----

std::string CheminAffichageAEcrire()
{
    // With the interface running, the display on screen is the one to save. Without it the path
    // last read or set is written back, so saving then does not lose it.
    if (TInstanceApplicationTarvesk::Existe())
        return ApplicationVok().CheminAffichageCourant();
    return CheminDernierAffichage();
}

bool LireAffichageCourant(TQxStreamInfo& f)
{
    std::array<uint8_t, LongueurAffichageCourant> octets{};
    if (f.LireBloc(octets.data(), LongueurAffichageCourant) != LongueurAffichageCourant)
        return false;
    FixerCheminDernierAffichage(cadre::LireTexte(octets.data(), 0, LongueurAffichageCourant));
    return true;
}

// The stored path is brought up to date before it is written, so the memory and the file hold the
// same display afterwards.
bool EcrireAffichageCourant(TQxStreamInfo& f)
{
    FixerCheminDernierAffichage(CheminAffichageAEcrire());
    // Zeroed so that the bytes after a short text have a defined value in the file.
    std::array<uint8_t, LongueurAffichageCourant> octets{};
    cadre::PoserTexte(octets.data(), 0, LongueurAffichageCourant, CheminDernierAffichage());
    return EcrireBloc(f, octets.data(), LongueurAffichageCourant);
}

// ---- The extraction marks of the record tables ----

// One table's marks: its current record's mark, the setter of the list that shows it (which may refuse
// by its own rule), the records left out when reading, and every record extracted.
struct MarquesTable {
    // The functions below work on this table's current record, so the caller must have moved to
    // the right one first. An entry that has a table also has lire, fixer and defaut, which are
    // called on that understanding.
    const cadre::Table* table = nullptr; // null: no mark is kept for this table yet
    uint32_t (*lire)() = nullptr;        // low byte the mark, second byte the course's families
    // Receives the stored value whole and picks out the bytes it knows.
    void (*fixer)(uint32_t valeur) = nullptr;
    // Asked once the record is current; null means that no record is left out. EcrireMarques does
    // not ask it, so marks of such records are written and then passed over when read.
    bool (*ignorer)() = nullptr;
    void (*defaut)() = nullptr;
};

// The type is not checked against the table: the caller must name the record type that this table
// holds.
template <class T>
T* Courant(const cadre::Table& d)
{
    return cadre::Article<T>(d);
}

// A mark kept in the record without treatment code: a run-time mark, the base is not changed.
template <class T, uint8_t T::*Champ>
void FixerChamp(const cadre::Table& d, uint32_t valeur)
{
    T* article = Courant<T>(d);
    // Kept so that a refused change can be undone: if XiModifier fails, the record in memory goes
    // back to its former mark instead of showing one that was not stored.
    const uint8_t avant = article->*Champ;
    article->*Champ = static_cast<uint8_t>(valeur & 0xFF) != 0 ? 1 : 0;
    if (!XiModifier(article))
        article->*Champ = avant;
}

template <class T, uint8_t T::*Champ>
void ToutExtraire(const cadre::Table& d)
{
    // A table without a handle is not open, and there is nothing to mark.
    if (cadre::Handle(d) == nullptr)
        return;
    cadre::Parcourir(d, 0, [&] {
        FixerChamp<T, Champ>(d, 1);
        return false;
    });
}

// The fixed records (the placeholder, the "non désigné" teacher) are never extracted: the check of the
// tables refuses them.
bool RessourceFixeCourante(uint8_t genre)
{
    return EstRessourceSansNomCourante(genre, true);
}

// Shared by the marks read from a file and by the defaults, so a fixed record is passed over in
// both cases. Only the low byte counts.
void FixerRessource(uint8_t genre, uint32_t valeur)
{
    if (!RessourceFixeCourante(genre))
        ExtraireRessourceCourante(genre, (valeur & 0xFF) != 0);
}

void ToutesRessourcesExtraites(uint8_t genre)
{
    const cadre::Table* d = DescriptionDeGenreRessource(genre);
    // A genre without a table gives null, which must be tested before the handle is asked.
    if (d == nullptr || cadre::Handle(*d) == nullptr)
        return;
    cadre::Parcourir(*d, 0, [genre] {
        // A room inside a group takes its mark from that group, so it is not marked on its own;
        // the reading of the rooms' marks leaves it out by the same test.
        if (!(genre == GenreRessource::Salle && GroupeDeSallesDeSalleCourante() != 0))
            FixerRessource(genre, 1);
        return false;
    });
}

// The order of the ten entries is part of the file format, as Lire and Ecrire go through them by
// position. An empty entry still takes its place with a count of 0, so filling one in later does
// not shift the items behind it. The lambdas capture nothing, as plain function pointers require.
// The array is built at the first call and kept.
const std::array<MarquesTable, 10>& Marques()
{
    static const std::array<MarquesTable, 10> marques{{
        {&TableMatiere, [] { return uint32_t(Courant<TMatiere>(TableMatiere)->EstExtraite); },
         [](uint32_t v) {
             FixerExtractionMatiere(XiNumeroCourant(cadre::Handle(TableMatiere)), (v & 0xFF) != 0);
         },
         nullptr, [] { FixerExtractionToutesMatieres(true); }},
        {&TableProfesseur, [] { return uint32_t(Courant<TProfesseur>(TableProfesseur)->EstExtrait); },
         [](uint32_t v) { FixerRessource(GenreRessource::Professeur, v); }, nullptr,
         [] { ToutesRessourcesExtraites(GenreRessource::Professeur); }},
        {&groupes::TableGroupe, [] { return uint32_t(Courant<groupes::TGroupe>(groupes::TableGroupe)->EstExtrait); },
         [](uint32_t v) { FixerRessource(GenreRessource::Groupe, v); }, nullptr,
         [] { ToutesRessourcesExtraites(GenreRessource::Groupe); }},
        {&TableClasse, [] { return uint32_t(Courant<TClasse>(TableClasse)->EstExtraite); },
         [](uint32_t v) { FixerRessource(GenreRessource::Classe, v); }, nullptr,
         [] { ToutesRessourcesExtraites(GenreRessource::Classe); }},
        {&TableEleve, [] { return uint32_t(Courant<TEleve>(TableEleve)->EstExtrait); },
         [](uint32_t v) { FixerChamp<TEleve, &TEleve::EstExtrait>(TableEleve, v); }, nullptr,
         [] { ToutExtraire<TEleve, &TEleve::EstExtrait>(TableEleve); }},
        // A room that the room relations put inside another one follows its group.
        {&TableSalle, [] { return uint32_t(Courant<TSalle>(TableSalle)->EstExtraite); },
         [](uint32_t v) { FixerRessource(GenreRessource::Salle, v); },
         [] { return GroupeDeSallesDeSalleCourante() != 0; },
         [] { ToutesRessourcesExtraites(GenreRessource::Salle); }},
        // The second byte is the course's families, kept beside its mark.
        {&TableDesCours(),
         [] {
             // Packs two fields in one number: mark 1 with Familles 5 gives 5 * 256 + 1 = 1281.
             // The setter below takes them apart again, the low byte for the mark and v >> 8 for
             // the families.
             const TCours* c = Courant<TCours>(TableDesCours());
             return uint32_t(c->EstExtrait) | uint32_t(c->Familles) << 8;
         },
         [](uint32_t v) {
             ExtraireCoursCourant((v & 0xFF) != 0);
             // The record is fetched again after the mark has been set, and the families are
             // stored with a change of their own.
             TCours* c = Courant<TCours>(TableDesCours());
             c->Familles = static_cast<uint8_t>(v >> 8);
             XiModifier(c);
         },
         [] {
             // Courses other than teaching ones, and the children of a split course, do not take
             // their mark from the file; they keep the default given before the reading.
             const TCours* c = Courant<TCours>(TableDesCours());
             return c->StatutCours != StatutCours::Enseignement || c->Parente == ParenteCours::Fils;
         },
         [] { FixerExtractionTousCours(true); }},
        // Councils, meetings and guardians keep no mark yet: their lists show every record.
        {},
        {},
        {},
    }};
    return marques;
}

bool EcrireMarques(TQxStreamInfo& f, const MarquesTable& m)
{
    std::vector<uint32_t> numeros;
    // The numbers are gathered before any record is read, so moving through the table below does
    // not disturb the listing. A closed table, or an entry without one, leaves the list empty.
    if (m.table != nullptr && cadre::Handle(*m.table) != nullptr)
        numeros = cadre::NumerosDansIndex(*m.table, 1);
    // The count is written even when it is 0, because the reader expects one for each entry.
    if (!EcrireEntier(f, static_cast<int32_t>(numeros.size())))
        return false;
    if (numeros.empty())
        return true;
    void* h = cadre::Handle(*m.table);
    // The loop changes the table's current record, on which the rest of the program may rely.
    XiPositionGuard garde(h);
    for (uint32_t n : numeros) {
        if (!XiLireArticle(h, n))
            continue;
        uint8_t paire[TaillePaire];
        // The ident is stored and not the record number n, because LireMarques finds the record
        // again by its ident.
        PutU32(paire, cadre::IdentDe(*m.table, n));
        // lire works on the current record, so this must follow the successful XiLireArticle
        // above.
        PutU32(paire + 4, m.lire());
        if (!EcrireBloc(f, paire, TaillePaire))
            return false;
    }
    return true;
}

// Also serves as the default of the item in Lire, which may run with no base open; the handle test
// makes it do nothing then.
void MarquesParDefaut(const MarquesTable& m)
{
    if (m.defaut != nullptr && m.table != nullptr && cadre::Handle(*m.table) != nullptr)
        m.defaut();
}

bool LireMarques(TQxStreamInfo& f, const MarquesTable& m)
{
    // Defaults come first because the file may not mention every record: one added since, or one
    // that ignorer leaves out, thus ends extracted and does not keep a mark from before. If the
    // reading fails halfway, TLecture calls the default again and wipes the marks already set.
    MarquesParDefaut(m);
    int32_t nombre = 0;
    if (!LireEntier(f, nombre) || nombre < 0)
        return false;
    // Each pair takes its size and its eight bytes: a count beyond the bytes left is not this block.
    if (nombre > Restant(f) / (4 + TaillePaire))
        return false;
    // The handle stays null for an entry without a table or for a closed one. The pairs are then
    // still read, one by one, to bring the stream to the next item.
    void* h = m.table != nullptr ? cadre::Handle(*m.table) : nullptr;
    std::optional<XiPositionGuard> garde;
    if (h != nullptr)
        garde.emplace(h);
    for (int32_t i = 0; i < nombre; ++i) {
        uint8_t paire[TaillePaire];
        if (f.LireBloc(paire, TaillePaire) != TaillePaire)
            return false;
        // A pair whose record no longer exists is dropped, and the loop goes on. The search also
        // makes the record current, which ignorer and fixer need.
        if (h == nullptr || !cadre::ChercherIdent(*m.table, GetU32(paire)))
            continue;
        if (m.ignorer != nullptr && m.ignorer())
            continue;
        // Gets all four bytes; for courses the second one holds the families.
        m.fixer(GetU32(paire + 4));
    }
    return true;
}

// ---- The coherence window's size, checked against the screen ----

QRect Bureau()
{
    // The virtual geometry spans the screens that form one desktop, so a window wider than the
    // primary screen can be accepted. Without a screen the empty rectangle has width and height 0,
    // and only a size of 0 passes the check.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        return ecran->virtualGeometry();
    return {};
}

bool LireFenetreCoherence(TQxStreamInfo& f)
{
    int32_t hauteur = 0, largeur = 0;
    uint8_t options = 0;
    // The && keeps the order of the file, height, width, options, and stops at the first short
    // read.
    bool lus = LireEntier(f, hauteur) && LireEntier(f, largeur) && LireOctet(f, options);
    const QRect bureau = Bureau();
    // The three values stand or fall together: a height of 1200 on a desktop 1080 high resets the
    // width and the options to 0 as well. The options must lie between 0 and 15.
    if (lus && (hauteur < 0 || hauteur > bureau.height() || largeur < 0 || largeur > bureau.width() || options > 15))
        lus = false;
    P().HauteurFenetreCoherence = lus ? hauteur : 0;
    P().LargeurFenetreCoherence = lus ? largeur : 0;
    P().OptionsFenetreCoherence = lus ? options : 0;
    return lus;
}

// ---- Reading ----

// The chain of the items: the first one that fails, or that an older file lacks, gives every later
// item its default. An item that fails with bytes left before it is damage, not an older file's end.
class TLecture {
public:
    // A stream that is there but lacks the format mark starts out as damaged. A missing stream
    // does not: the chain is simply broken from the start, so the null F is never used for
    // reading.
    TLecture(TQxStreamInfo* f, bool valide) : F(f), Chaine(valide), Abime(f != nullptr && !valide) {}

    template <class Lire, class Defaut>
    void Item(Lire lire, Defaut defaut)
    {
        if (Chaine) {
            // Measured before the read, which may itself use up the last bytes. A file that ends
            // right before AfficherPonderationsNulles leaves 0 bytes there: the default true is
            // taken and the file still counts as sound. Three bytes left where four are needed
            // count as damage.
            const bool restait = Restant(*F) > 0;
            Chaine = lire(*F);
            Abime = Abime || (!Chaine && restait && !Ancien);
        }
        // Runs for the failing item too, so that values half filled by the read are replaced.
        // Chaine never becomes true again: after a failure the position of the next item is
        // unknown.
        if (!Chaine)
            defaut();
    }

    // The default is used only if the item cannot be read; until then the reference keeps its
    // former value.
    void Booleen(bool& valeur, bool parDefaut)
    {
        Item([&](TQxStreamInfo& f) { return LireBooleen(f, valeur); }, [&] { valeur = parDefaut; });
    }

    void Octet(uint8_t& valeur, uint8_t parDefaut)
    {
        Item([&](TQxStreamInfo& f) { return LireOctet(f, valeur); }, [&] { valeur = parDefaut; });
    }

    // An item of another unit: read and defaulted by its owner; nothing without one.
    void Proprietaire(ItemPreferences item)
    {
        const ProprietairePreferences& p = ProprietaireDePreferences(item);
        // An owner without a reader takes no bytes here, so it must not register a writer alone:
        // the written bytes would be taken for the next item.
        if (!p.Lire)
            return;
        Item([&](TQxStreamInfo& f) { return p.Lire(f); },
             [&] {
                 // Tells the owner whether its default replaces something in a file or is set with
                 // no file at all.
                 if (p.Defaut)
                     p.Defaut(F != nullptr);
             });
    }

    // Null when there is no file; used only while Chaine is true.
    TQxStreamInfo* F;
    // True as long as each item so far was read, and so the stream stands at the start of the next
    // one.
    bool Chaine;
    // Once set it stays set, and it decides the result of Lire.
    bool Abime;
    bool Ancien = false; // a file of an older major version: other items, not damage
};

// Returns false only for a damaged file. With a null stream each item that has a default takes it
// and the result is true; a file from an older major version or one that ends early between two
// items is also a success.
bool Lire(TStream* flux)
{
    std::optional<TQxStreamInfo> formateur;
    bool valide = false;
    if (flux != nullptr) {
        formateur.emplace(flux);
        uint16_t magique = 0;
        valide = formateur->LireMotA(magique) == 2 && magique == MagiquePreferences;
    }
    TLecture l(formateur ? &*formateur : nullptr, valide);
    TPreferencesUtilisateur& p = P();

    TypeVersion version;
    // Set to the program's version beforehand, so that without a file the version tests below
    // behave as for a current one.
    InitialiserVersionDuProgramme(version);
    l.Item(
        [&](TQxStreamInfo& f) {
            std::array<uint8_t, TailleTypeVersion> octets{};
            if (f.LireBloc(octets.data(), TailleTypeVersion) != static_cast<int32_t>(TailleTypeVersion))
                return false;
            version = VersionDepuisOctets(octets.data());
            // A file of an older major version holds other items.
            l.Ancien = version.Majeure < 13;
            return !l.Ancien;
        },
        [] {});
    // Passes on the version found in the file, also when it is too old for the rest to be read.
    FixerVersionPreferences(version);
    // The block only has to be stepped over, so nothing is kept and there is no default to set.
    l.Item(
        [](TQxStreamInfo& f) {
            std::array<uint8_t, TailleResumeGrille> resume{};
            return f.LireBloc(resume.data(), TailleResumeGrille) == TailleResumeGrille;
        },
        [] {});
    l.Booleen(p.NePasDepositionnerCoursVerrouilles, false);
    l.Octet(p.EtatCoursPosesALaMain, 3);
    l.Booleen(p.ArretAuPremierEchec, false);
    l.Booleen(p.DeplacerCoursVerrouilles, true);
    l.Proprietaire(I::ReglagesSelection);
    l.Item(LireAffichageCourant, [] { FixerCheminDernierAffichage(CheminAffichageParDefaut()); });
    l.Booleen(p.AfficherConfirmations, true);
    // Goes through a local because this setting is kept in another unit and reached through a
    // function. The call runs in both cases, with the value read or with true.
    bool minutes = true;
    l.Booleen(minutes, true);
    ModifierSaisieDureesEnMinutes(minutes);
    l.Booleen(p.AfficherAProposEnregistrerSous, false);
    l.Booleen(p.PreferenceReservee, false);
    l.Booleen(p.AfficherOngletRepartition, false);
    l.Booleen(p.NePlusSignalerCalendriersAnciennesBases, false);
    l.Booleen(p.NePlusDemanderModeRepartition, false);
    l.Item([&](TQxStreamInfo& f) { return LireBooleens(f, p.OptionsGrilleParGenre); },
           [&] { p.OptionsGrilleParGenre.fill(false); });
    l.Item([&](TQxStreamInfo& f) { return LireBooleens(f, p.ListesStatistiquesParGenre); },
           [&] { p.ListesStatistiquesParGenre.fill(false); });
    l.Item(
        [&](TQxStreamInfo& f) {
            // Three numbers of four bytes each, read as one block so that they are replaced
            // together or not at all.
            uint8_t octets[12];
            if (f.LireBloc(octets, 12) != 12)
                return false;
            for (size_t i = 0; i < 3; ++i)
                p.ModesCoursParRessource[i] = static_cast<int32_t>(GetU32(octets + 4 * i));
            return true;
        },
        [&] { p.ModesCoursParRessource = {2, 2, 1}; });
    l.Item(
        [&](TQxStreamInfo& f) {
            // Read straight into the preferences; after a short read the default clears the eight
            // bytes again.
            return f.LireBloc(p.OptionsAbsences.data(), 8) == 8;
        },
        [&] { p.OptionsAbsences.fill(0); });
    l.Octet(p.AffichageNomParties, 2);
    // The order of this list is the order of the items in the file, and Ecrire repeats it.
    for (I item : {I::ChoixAffichagePlanning, I::ValeursFenetresAbsences, I::DispositionEtiquettesBlocs,
                   I::ConfigurationPlanning, I::AffichagePlanning, I::TriListes, I::ColonnesListes})
        l.Proprietaire(item);
    l.Booleen(p.NePlusDemanderValidationRepartition, false);
    l.Booleen(p.NommerGroupesCommeGEP, false);
    l.Booleen(p.NePasDepositionnerRencontresVerrouillees, false);
    l.Booleen(p.DeplacerRencontresVerrouillees, true);
    l.Octet(p.EtatRencontresPoseesALaMain, 3);
    l.Proprietaire(I::ReglagesLegendeRencontres);
    l.Booleen(p.ImprimerNomBase, false);
    l.Proprietaire(I::TransformationCours);
    // Each table is an item of its own, so a failure in one sends that one and the following
    // tables to their defaults while the earlier ones keep what was read.
    for (const MarquesTable& m : Marques())
        l.Item([&](TQxStreamInfo& f) { return LireMarques(f, m); }, [&] { MarquesParDefaut(m); });
    for (I item : {I::Imprimante, I::DefinitionsImpression1, I::DefinitionsImpression2, I::LettresTypes})
        l.Proprietaire(item);
    // The column sets start empty; their owner reads them.
    p.OptionsExportColonnes = std::make_unique<TProprietes>();
    l.Proprietaire(I::OptionsExportColonnes);
    p.OptionsImportColonnes = std::make_unique<TProprietes>();
    l.Proprietaire(I::OptionsImportColonnes);
    l.Proprietaire(I::ImpressionListeConseils);
    l.Proprietaire(I::ImpressionCoursNonAssures);
    l.Booleen(p.AfficherUniquementContraintesClasse, false);
    // The defaults are repeated here for the case where the chain broke earlier and
    // LireFenetreCoherence is not called at all.
    l.Item(LireFenetreCoherence, [&] {
        p.HauteurFenetreCoherence = p.LargeurFenetreCoherence = 0;
        p.OptionsFenetreCoherence = 0;
    });
    p.OptionsDialogueCalcul = 0;
    l.Item([&](TQxStreamInfo& f) { return LireEntier(f, p.OptionsDialogueCalcul); },
           [&] { p.OptionsDialogueCalcul = 0; });
    l.Booleen(p.AfficherPonderationsNulles, true);
    l.Booleen(p.FiltreCoursServices, true);
    // Written from version 13.0.3 on: an older file goes on with the next item.
    p.NePasAnnulerCoursGenants = false;
    // A file from 13.0.2 does not contain this byte. Reading it anyway would take the first byte
    // of the next item and shift what follows, so the value set just above stands instead. A new
    // item added in the middle of the sequence needs a test of this kind.
    if (!VersionAnterieureA(version, 13, 0, 3, 0, 3))
        l.Booleen(p.NePasAnnulerCoursGenants, false);
    l.Proprietaire(I::DefinitionsImpressionApplication);
    l.Proprietaire(I::OptionsRemplacants);
    return !l.Abime;
}

// ---- Writing ----

class TEcriture {
public:
    explicit TEcriture(TQxStreamInfo& f) : F(f) {}

    template <class Ecrire>
    void Item(Ecrire ecrire)
    {
        // After the first failure nothing more is written and Reussi stays false, so the stream
        // does not go on past a gap.
        if (Reussi)
            Reussi = ecrire(F);
    }

    void Booleen(bool valeur)
    {
        Item([&](TQxStreamInfo& f) { return EcrireBooleen(f, valeur); });
    }

    void Octet(uint8_t valeur)
    {
        Item([&](TQxStreamInfo& f) { return EcrireOctet(f, valeur); });
    }

    void Proprietaire(ItemPreferences item)
    {
        // The same table of owners as for reading; one without a writer leaves no trace in the
        // stream.
        const ProprietairePreferences& p = ProprietaireDePreferences(item);
        if (p.Ecrire)
            Item([&](TQxStreamInfo& f) { return p.Ecrire(f); });
    }

    TQxStreamInfo& F;
    bool Reussi = true;
};

bool Ecrire(TStream* flux)
{
    // Unlike Lire, which has defaults to give, writing without a stream is a failure.
    if (flux == nullptr)
        return false;
    TQxStreamInfo formateur(flux);
    TEcriture e(formateur);
    const TPreferencesUtilisateur& p = P();
    e.Item([](TQxStreamInfo& f) { return f.EcrireMotA(MagiquePreferences) == 2; });
    e.Item([](TQxStreamInfo& f) {
        TypeVersion version;
        // The program's own version is written, not the one of the file read earlier, because the
        // items that follow are laid out as this program writes them.
        InitialiserVersionDuProgramme(version);
        const auto octets = VersionVersOctets(version);
        return EcrireBloc(f, octets.data(), static_cast<int32_t>(octets.size()));
    });
    e.Item([](TQxStreamInfo& f) {
        // Three numbers of two bytes take the first 6 of the 64 bytes; the other 58 stay zero.
        std::array<uint8_t, TailleResumeGrille> resume{};
        const TypeInfosBase& infos = InfosBase();
        PutU16(resume.data(), static_cast<uint16_t>(infos.NombrePlacesParJour));
        PutU16(resume.data() + 2, static_cast<uint16_t>(infos.NombreJours));
        PutU16(resume.data() + 4, static_cast<uint16_t>(infos.NombreHeuresParJour));
        return EcrireBloc(f, resume.data(), TailleResumeGrille);
    });
    e.Booleen(p.NePasDepositionnerCoursVerrouilles);
    e.Octet(p.EtatCoursPosesALaMain);
    e.Booleen(p.ArretAuPremierEchec);
    e.Booleen(p.DeplacerCoursVerrouilles);
    e.Proprietaire(I::ReglagesSelection);
    e.Item(EcrireAffichageCourant);
    e.Booleen(p.AfficherConfirmations);
    // Fetched from the unit that keeps it, in the same place where Lire reads its `minutes`.
    e.Booleen(SaisieDureesEnMinutes());
    e.Booleen(p.AfficherAProposEnregistrerSous);
    e.Booleen(p.PreferenceReservee);
    e.Booleen(p.AfficherOngletRepartition);
    e.Booleen(p.NePlusSignalerCalendriersAnciennesBases);
    e.Booleen(p.NePlusDemanderModeRepartition);
    e.Item([&](TQxStreamInfo& f) { return EcrireBooleens(f, p.OptionsGrilleParGenre); });
    e.Item([&](TQxStreamInfo& f) { return EcrireBooleens(f, p.ListesStatistiquesParGenre); });
    // Counterpart of the 12-byte read in Lire: the numbers start at bytes 0, 4 and 8.
    e.Item([&](TQxStreamInfo& f) {
        uint8_t octets[12];
        for (size_t i = 0; i < 3; ++i)
            PutU32(octets + 4 * i, static_cast<uint32_t>(p.ModesCoursParRessource[i]));
        return EcrireBloc(f, octets, 12);
    });
    e.Item([&](TQxStreamInfo& f) { return EcrireBloc(f, p.OptionsAbsences.data(), 8); });
    e.Octet(p.AffichageNomParties);
    for (I item : {I::ChoixAffichagePlanning, I::ValeursFenetresAbsences, I::DispositionEtiquettesBlocs,
                   I::ConfigurationPlanning, I::AffichagePlanning, I::TriListes, I::ColonnesListes})
        e.Proprietaire(item);
    e.Booleen(p.NePlusDemanderValidationRepartition);
    e.Booleen(p.NommerGroupesCommeGEP);
    e.Booleen(p.NePasDepositionnerRencontresVerrouillees);
    e.Booleen(p.DeplacerRencontresVerrouillees);
    e.Octet(p.EtatRencontresPoseesALaMain);
    e.Proprietaire(I::ReglagesLegendeRencontres);
    e.Booleen(p.ImprimerNomBase);
    e.Proprietaire(I::TransformationCours);
    // Each entry writes at least its count, so the number of items does not depend on which tables
    // are open.
    for (const MarquesTable& m : Marques())
        e.Item([&](TQxStreamInfo& f) { return EcrireMarques(f, m); });
    for (I item : {I::Imprimante, I::DefinitionsImpression1, I::DefinitionsImpression2, I::LettresTypes,
                   I::OptionsExportColonnes, I::OptionsImportColonnes, I::ImpressionListeConseils,
                   I::ImpressionCoursNonAssures})
        e.Proprietaire(item);
    e.Booleen(p.AfficherUniquementContraintesClasse);
    // Nine bytes, 4 + 4 + 1, in the order that LireFenetreCoherence expects.
    e.Item([&](TQxStreamInfo& f) {
        return EcrireEntier(f, p.HauteurFenetreCoherence) && EcrireEntier(f, p.LargeurFenetreCoherence) &&
               EcrireOctet(f, p.OptionsFenetreCoherence);
    });
    e.Item([&](TQxStreamInfo& f) { return EcrireEntier(f, p.OptionsDialogueCalcul); });
    e.Booleen(p.AfficherPonderationsNulles);
    e.Booleen(p.FiltreCoursServices);
    // Written without a condition, which agrees with the test in Lire since the version written
    // above is the program's.
    e.Booleen(p.NePasAnnulerCoursGenants);
    e.Proprietaire(I::DefinitionsImpressionApplication);
    e.Proprietaire(I::OptionsRemplacants);
    // False as soon as one item could not be written whole; the stream then holds only the
    // beginning of the sequence.
    return e.Reussi;
}

// The list genre's option: the option of the resource genre that the list shows.
bool OptionGrilleDuGenreDeListe(uint8_t genreListe)
{
    // The -1 never reaches the array: a list genre without a matching resource genre leaves
    // through the default branch with false.
    int genre = -1;
    switch (genreListe) {
    case GenreAffichage::Professeurs:
        genre = GenreRessource::Professeur;
        break;
    case GenreAffichage::Groupes:
        genre = GenreRessource::Groupe;
        break;
    case GenreAffichage::Classes:
        genre = GenreRessource::Classe;
        break;
    case GenreAffichage::Salles:
        genre = GenreRessource::Salle;
        break;
    default:
        return false;
    }
    return P().OptionsGrilleParGenre[size_t(genre)];
}

} // namespace fichier_preferences

bool LirePreferences(TStream* flux)
{
    return fichier_preferences::Lire(flux);
}

bool EcrirePreferences(TStream* flux)
{
    return fichier_preferences::Ecrire(flux);
}

// The same reading, but the result is dropped: the hook for initialising returns nothing, and the
// defaults are in place whatever happened.
void InitialiserPreferences(TStream* flux)
{
    LirePreferences(flux);
}

void InscrirePreferences()
{
    VOK_UNITE_INSCRITE();
    // The order of the three functions is that of the fields: reading, writing, initialising.
    CrochetsDesFichiersBase().Configuration = {LirePreferences, EcrirePreferences, InitialiserPreferences};
    // Looks the preference up at each call, so a later reading of the file or a change by the user
    // takes effect without registering again.
    CrochetsDesGroupesDeTravail().AfficherOngletRepartition = [] {
        return PreferencesUtilisateur().AfficherOngletRepartition;
    };
    CrochetsDeFenetreGrilleZoom().OptionAffichageGenre = fichier_preferences::OptionGrilleDuGenreDeListe;
    // No record holds a choice to show subject codes in course texts.
    CrochetsDesTextesCours().AvecCodesMatieres = [] { return false; };
    // Gives the preferences their defaults before any file is read. Owners not registered by this
    // point are passed over by TLecture::Proprietaire, so they do not receive theirs from this
    // call.
    InitialiserPreferences(nullptr);
}
