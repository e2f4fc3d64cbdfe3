/*
 * Converts timetable records into the values and rows of the DBase export and holds the state of
 * the export while it runs. That state is a single object kept for the whole process, so the
 * filter, the prepared courses, the first hour and the warnings set by one function are read by
 * the others. The filter and the first hour have to be set before tables are walked or places
 * converted, since the conversions read them without working them out again. Tables reach their
 * files through one walk, which skips the records a filter refuses, lets a callback fill the
 * fields and puts the table's current record back at the end.
 */
#include "exchange/dbase/ConventionsDBase.h"

#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Traces.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/JoursOuvres.h"
#include "model/records/TablesReference.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinPays.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <optional>
#include <cmath>
#include <filesystem>
#include <memory>

namespace {

struct EtatVok2DBase {
    bool Filtre = false;
    uint32_t Etablissement = 0;
    double Date = 0;
    int32_t MinutePremiereHeure = 0;
    // Sorted.
    std::vector<uint32_t> CoursPrepares;
    // One French sentence per session the export could not convert.
    std::vector<std::string> Avertissements;
};

EtatVok2DBase& EtatDeLExport()
{
    // Built on the first call and kept until the program ends, so references handed out by
    // CoursPrepares and AvertissementsExport stay valid between calls.
    static EtatVok2DBase etat;
    return etat;
}

} // namespace

CrochetsExportDBase& CrochetsDeLExportDBase()
{
    static CrochetsExportDBase crochets;
    return crochets;
}

namespace exportdbase {

bool FiltreActif() { return EtatDeLExport().Filtre; }
uint32_t EtablissementExporte() { return EtatDeLExport().Etablissement; }
double DateExport() { return EtatDeLExport().Date; }

// Replaces these three values only. The prepared courses, the warnings and the first hour keep
// what they held until they are changed through their own functions.
void FixerEtatExport(bool filtre, uint32_t etablissement, double date)
{
    EtatVok2DBase& e = EtatDeLExport();
    e.Filtre = filtre;
    e.Etablissement = etablissement;
    e.Date = date;
}

// The caller gets the list itself and must leave it sorted in ascending order, because
// EstCoursPrepare looks courses up by binary search.
std::vector<uint32_t>& CoursPrepares() { return EtatDeLExport().CoursPrepares; }

bool ClasseExportee(uint32_t classe)
{
    if (!FiltreActif())
        return true;
    // The false is the answer when no record can be read for the class, so the test inside runs on
    // an existing record only.
    return cadre::SurArticle(TableClasse, classe, false, [](const void* a) {
        return static_cast<const TClasse*>(a)->Etablissement == EtablissementExporte();
    });
}

// ---- Ranks ----

uint32_t RangExport(const cadre::Table& table, int32_t index, uint32_t numero)
{
    // A record that is gone has no position: 0, as for none.
    void* h = cadre::Handle(table);
    return h != nullptr && numero != 0 ? XiPositionDeArticle(h, numero, index) : 0;
}

uint32_t RangExportRessource(uint8_t genre, uint32_t numero)
{
    // The high bit is dropped before the genre is used: 0x83 is read as genre 3. Anything above
    // the room genre gives 0 before a table is looked up.
    const uint8_t g = genre & 0x7F;
    if (g > Octet(TGenreRessource::Salle))
        return 0;
    const cadre::Table* table = DescriptionDeGenreRessource(g);
    return table ? RangExport(*table, 3, numero) : 0;
}

std::string TexteGenreRessource(uint8_t genre) { return NomDeGenreRessource(genre); }

// ---- Conversions ----

int32_t MinutesDeDuree(double jours) { return DureeEnNombreDUnites(AffecterDuree(jours), 1440); }

int32_t PasEnMinutes(int32_t pas)
{
    if (pas == -1)
        return 0;
    // 1440 is the number of minutes in a day, the unit the duration is counted in.
    return DureeEnNombreDUnites(TOutilDuree::DureeDeNombreDePas(pas), 1440);
}

int32_t PasAbsolusEnMinutes(int32_t pas)
{
    if (pas == -1)
        return 0;
    // One place is rounded to whole minutes first and then multiplied, so any rounding of a place
    // is repeated for each step. PasEnMinutes converts the total duration instead, and the two can
    // differ when a place is not a whole number of minutes.
    const int32_t pasMinutes = MinutesDeDuree(InfosBase().DureePlace);
    // The product is taken unsigned so that a large count wraps instead of overflowing a signed
    // integer, which would be undefined.
    return static_cast<int32_t>(static_cast<uint32_t>(pas) * static_cast<uint32_t>(pasMinutes));
}

void CalculerPremiereHeure()
{
    // "08h00": the digits before the first other character are the hours, the next digits the minutes.
    const std::string texte = TexteHoraire(GenreHoraireDebut, 0);
    int32_t heures = 0, minutes = 0;
    size_t i = 0;
    while (i < texte.size() && texte[i] >= '0' && texte[i] <= '9')
        heures = heures * 10 + (texte[i++] - '0');
    while (i < texte.size() && (texte[i] < '0' || texte[i] > '9'))
        ++i;
    while (i < texte.size() && texte[i] >= '0' && texte[i] <= '9')
        minutes = minutes * 10 + (texte[i++] - '0');
    // "08h00" gives 8 * 60 + 0 = 480 and "8h30" gives 510. A text without digits gives 0.
    EtatDeLExport().MinutePremiereHeure = heures * 60 + minutes;
}

// Holds 0 until CalculerPremiereHeure has run. PlaceEnMinutes and SessionPourExport both depend on
// it.
int32_t MinutePremiereHeure() { return EtatDeLExport().MinutePremiereHeure; }

uint32_t PlaceEnMinutes(uint32_t place)
{
    const TypeInfosBase& infos = InfosBase();
    // Tested before the division below, which needs a non-zero number of places per day. The max
    // keeps a negative week size from turning into a huge unsigned limit.
    if (infos.NombrePlacesParJour <= 0 || place >= uint32_t(std::max(infos.NombrePlacesParSemaine, 0)))
        return 0xFFFFFFFFu;
    const uint32_t parJour = uint32_t(infos.NombrePlacesParJour);
    // The quotient is the day and the remainder the step inside it: with 20 places a day, place 45
    // is day 2, step 5. The day goes through the open-day table before it is turned into minutes.
    const int32_t jour = RangDansTableJours(int32_t(place / parJour), JoursOuvresDeBase(-1));
    return uint32_t(jour * 1440 + PasEnMinutes(int32_t(place % parJour)) + MinutePremiereHeure());
}

int32_t JoursOuvresDepuis(int32_t nombre, double date)
{
    if (nombre <= 0)
        return 0;
    const TypeTableJours table = JoursOuvresDeBase(-1);
    // Without this test a week with no open day would keep the loop below running for ever.
    if (SommeTableJours(table) == 0)
        return -1;
    double jour = std::trunc(date);
    int32_t comptes = 0, parcourus = 0;
    // The start date itself counts when it is open. With Monday to Friday open, two days from a
    // Friday count Friday and Monday and walk Friday, Saturday, Sunday and Monday, so the result
    // is 4 and the next place falls on Tuesday.
    while (comptes < nombre) {
        if (ValeurJourDeDate(table, jour) != 0)
            ++comptes;
        jour += 1;
        ++parcourus;
    }
    return parcourus;
}

bool PlaceSessionEnMinutes(uint32_t place, const TSessionExport& session, int32_t& minutes)
{
    if (place == 65535) {
        minutes = -1;
        return true;
    }
    // Both values are divisors below, so a zero is refused here and the output is left untouched.
    if (session.DureeParJour == 0 || session.PlacesParSequence == 0)
        return false;
    const int32_t jours = JoursOuvresDepuis(int32_t(place / session.DureeParJour), session.DateDebut);
    if (jours < 0)
        return false;
    const double placeJours = InfosBase().DureeHeure / session.PlacesParSequence;
    // With 20 places a day, 4 places a sequence and a one-hour sequence, place 45 is two open days
    // plus 5 places of 15 minutes. From a Friday with a first hour of 480 that is 4 * 1440 + 75 +
    // 480 = 6315.
    minutes = jours * 1440 + MinutesDeDuree(double(place % session.DureeParJour) * placeJours) +
              session.MinutePremiereHeure;
    return true;
}

TSessionExport SessionPourExport(double dateDebut, uint32_t dureeParJour, uint32_t placesParSequence,
                                std::optional<int32_t> minutePremiereHeure)
{
    // A session without its start hours takes the grid's first hour, never another session's.
    return {dateDebut, dureeParJour, placesParSequence, minutePremiereHeure.value_or(MinutePremiereHeure())};
}

void SignalerSessionNonConvertie(const std::string& libelle)
{
    std::vector<std::string>& a = EtatDeLExport().Avertissements;
    const std::string texte = TraduireCleFormat("ExportDBaseSessionNonConvertie_S", {libelle});
    // Duplicates are found on the finished sentence, so two sessions with the same label leave a
    // single warning.
    if (std::find(a.begin(), a.end(), texte) == a.end())
        a.push_back(texte);
}

std::vector<std::string>& AvertissementsExport() { return EtatDeLExport().Avertissements; }

bool DureeSessionEnMinutes(int32_t places, const TSessionExport& session, int32_t& minutes)
{
    if (places == -1) {
        minutes = 0;
        return true;
    }
    if (session.PlacesParSequence == 0)
        return false;
    // Multiplied before dividing, and rounded once at the end: 6 places at 4 per one-hour sequence
    // give 90 minutes.
    minutes = MinutesDeDuree(double(places) * InfosBase().DureeHeure / session.PlacesParSequence);
    return true;
}

// ---- Enumerations ----

std::string TexteEnumeration(Enumeration e, uint32_t valeur)
{
    // In these tables the position of a text is the stored value, so inserting or reordering
    // entries changes what is written for existing records.
    static constexpr const char* Etats[] = {"Echec", "Impose", "TjsPose", "Pose", "APoser"};
    static constexpr const char* Periodes[] = {"SemaineA", "SemaineB", "SemaineAB", "SemaineQ"};
    static constexpr const char* Modes[] = {"", "Simple", "Alterne", "SimpleQ", "AlterneQ", "Personnalise"};
    static constexpr const char* Parentes[] = {"", "Pere", "Fils"};
    static constexpr const char* Modalites[] = {"", "S", "O", "F", "N", "X"};
    static constexpr const char* Participants[] = {"Professeur", "President", "Eleve", "ParentDEleve", "Autre"};
    static constexpr const char* Positions[] = {"Debut", "Fin"};
    static constexpr const char* Motifs[] = {"Administratif", "Personnel"};
    static constexpr const char* EtatsService[] = {"NonAttribue", "Attribue", "Verrouille", "EnEchec"};
    // These two values carry an extra high bit that is not part of the rank: 0x82 is read as 2,
    // which gives "Eleve" for a participant.
    if (e == Enumeration::ModaliteElection || e == Enumeration::GenreParticipant)
        valeur &= 0x7F;
    const auto dans = [valeur](std::span<const char* const> textes) {
        return valeur < textes.size() ? std::string(textes[valeur]) : std::string();
    };
    // There is no default case, so a compiler can warn about an enumerator left out. Such a value
    // would fall through to the empty text below.
    switch (e) {
    case Enumeration::EtatCours: return dans(Etats);
    case Enumeration::SemaineCours: return dans(Periodes);
    case Enumeration::ModeRepartition: return dans(Modes);
    case Enumeration::Parente: return dans(Parentes);
    case Enumeration::ModaliteElection: return dans(Modalites);
    case Enumeration::GenreParticipant: return dans(Participants);
    case Enumeration::PositionPlage: return dans(Positions);
    case Enumeration::StatutMotif: return dans(Motifs);
    case Enumeration::EtatService: return dans(EtatsService);
    }
    return {};
}

std::string TexteStatutCoursExport(uint8_t statut)
{
    static constexpr const char* Cles[] = {"WinCoursEnseignementNormal", "WinCoursConseilDeClasse",
                                           "WinCoursEnseignementRemplacement", "WinCoursEnseignementAnnule",
                                           "WinCoursEnseignementPermanence"};
    return statut < std::size(Cles) ? TraduireCle(Cles[statut]) : "??";
}

std::string TexteIncompatibiliteExport(uint8_t incompatibilite) { return TexteTypeContrainteMatiere(incompatibilite); }

// ---- Writing ----

std::string TexteOctets(const uint8_t* champ, size_t largeur) { return cadre::LireTexte(champ, 0, uint16_t(largeur)); }

void RangCourant(TFichierDBase& f, const cadre::Table& table, int32_t index, const char* champ)
{
    // The rank is that of the table's current record, so this has to be called while the walk
    // stands on the record being written.
    Nombre(f, champ, XiPositionCourante(cadre::Handle(table), index));
}

uint32_t IdentOuZero(const cadre::Table& table, uint32_t numero) { return numero ? cadre::IdentDe(table, numero) : 0; }

void VilleEtPays(TFichierDBase& f, uint32_t ville, uint32_t pays)
{
    Nombre(f, "IVILLE", IdentOuZero(TableVille, ville));
    Nombre(f, "IPAYS", IdentOuZero(TablePays, pays));
}

void Textes(TFichierDBase& f, const void* article, std::span<const TTexteExporte> textes)
{
    // Membre is a byte offset from the start of the record, so the article must be of the type the
    // offsets were taken from.
    const auto* octets = static_cast<const uint8_t*>(article);
    for (const TTexteExporte& t : textes)
        Chaine(f, t.Champ, TexteOctets(octets + t.Membre, t.Largeur));
}

void EcrireTableDeLEtablissement(TFichierDBase& fichier, const cadre::Table& table, int32_t index,
                                 const std::function<bool()>& deLEtablissement,
                                 const std::function<void(TFichierDBase&)>& remplir)
{
    // An empty function means no filtering, so every record is kept when the export is not limited
    // to an establishment.
    EcrireTable(fichier, table, index, FiltreActif() ? deLEtablissement : std::function<bool()>(), remplir);
}

void Nombre(TFichierDBase& f, const char* champ, double valeur) { DBaseEcrireNombre(f, champ, valeur); }
void Chaine(TFichierDBase& f, const char* champ, const std::string& valeur) { DBaseEcrireChaine(f, champ, valeur); }
void Date(TFichierDBase& f, const char* champ, double date) { DBaseEcrireDate(f, champ, date); }

void OctetsBruts(TFichierDBase& f, const char* champ, std::string_view octets)
{
    const TChampDBase* c = DBaseChamp(f, champ);
    // A field that is missing, is not of character type or would run past the record buffer is
    // skipped, leaving the record as it was.
    if (c == nullptr || c->Type() != 'C' || c->Position + c->Longueur() > f.Tampon.size())
        return;
    uint8_t* zone = f.Tampon.data() + c->Position;
    // Blanks go in first so that a short value leaves no earlier bytes behind: "ABC" in a field of
    // 5 becomes "ABC" and two blanks.
    std::fill(zone, zone + c->Longueur(), uint8_t(' '));
    std::copy_n(octets.begin(), std::min<size_t>(octets.size(), c->Longueur()), zone);
}

void Semaines52(TFichierDBase& f, const char* prefixe, const TypeDomaineHebdomadaire& semaines)
{
    // Weeks count from 1, and each one is written as 1 or 0, so no week field is left unset.
    for (int32_t s = 1; s <= 52; ++s)
        DBaseEcrireNombre(f, std::string(prefixe) + std::to_string(s), semaines.Contient(s) ? 1 : 0);
}

void EcrireTable(TFichierDBase& fichier, const cadre::Table& table, int32_t index,
                 const std::function<bool()>& filtre, const std::function<void(TFichierDBase&)>& remplir)
{
    void* h = cadre::Handle(table);
    std::unique_ptr<XiPositionGuard> garde;
    // The guard lives until the function returns and then restores the position the caller had in
    // the table. It is made before XiPremier moves that position.
    if (h != nullptr)
        garde = std::make_unique<XiPositionGuard>(h);
    bool encore = h != nullptr && XiPremier(h, index);
    // The file is written even when the table has no handle or no record; it then simply receives
    // no rows. The callback returns true to end the file and false after filling one record.
    DBaseEcrireFichier(
        fichier, nullptr,
        [&](TFichierDBase& f) {
            // The filter looks at the current record, so refused records are passed over here and
            // the callback fills a row only for one that was kept.
            while (encore && filtre && !filtre())
                encore = XiSuivant(h, index);
            if (!encore)
                return true;
            // Noted before remplir runs, because following a link to another record of the same
            // table would move the position that XiSuivant starts from.
            const uint32_t numero = XiNumeroCourant(h);
            remplir(f);
            // A writer that read another record of the table goes on from the one it wrote.
            if (XiNumeroCourant(h) != numero)
                XiLireArticle(h, numero);
            encore = XiSuivant(h, index);
            return false;
        },
        nullptr);
}


void EcrireValeur(TFichierDBase& f, const TDescriptionChampDBase& champ, const TValeurDBase& valeur)
{
    // The field's type decides which half of the value is used, not how the value was built: a
    // value made from a text but placed in a numeric field is written as 0.
    switch (champ.Type) {
    case tcdCaractere: Chaine(f, champ.Nom, valeur.Texte); break;
    case tcdDate: Date(f, champ.Nom, valeur.Nombre); break;
    default: Nombre(f, champ.Nom, valeur.Nombre); break;
    }
}

void EcrireArticlesDeTable(TFichierDBase& fichier, const cadre::Table& table, int32_t index,
                           bool (*deLEtablissement)(), void (*remplir)(TFichierDBase& f, const void* article))
{
    // A null test becomes an empty function, so such a table is exported whole even while the
    // establishment filter is on. The table's handle is passed to remplir as the current record.
    EcrireTableDeLEtablissement(fichier, table, index,
                                deLEtablissement ? std::function<bool()>(deLEtablissement) : std::function<bool()>(),
                                [&](TFichierDBase& f) { remplir(f, cadre::Handle(table)); });
}

} // namespace exportdbase

bool EstCoursPrepare()
{
    TCours* c = TableCoursCourante();
    const std::vector<uint32_t>& l = EtatDeLExport().CoursPrepares;
    // False when there is no course table or no current course. Otherwise the current course's
    // number is searched in the sorted list.
    return c != nullptr && XiNumeroCourant(c) != 0 && std::binary_search(l.begin(), l.end(), XiNumeroCourant(c));
}
