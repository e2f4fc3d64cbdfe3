/*
 * Works out, for places of the timetable, which classes, class parts or students are in study
 * hall, then counts, sorts and labels these ranges. An owner (TProprietairePlages) supplies the
 * retained resources, their course grids and the options; RemplirPlage passes classes and then
 * parts to ExaminerRessource, which filters them and hands them to ExaminerClasse or
 * RetenirRessource to fill the range's lists. Those lists stay in rising order without duplicates,
 * because lookups, removals and intersections rely on it. Counts are computed on first request and
 * cached, so a range must be filled before it is counted or sorted. TInfosElevesPermanence then
 * turns one range into lines, a class followed by its students.
 */
#include "placement/studyhalls/PlagesPermanence.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/Eleves.h"
#include "model/records/JoursOuvres.h"
#include "model/records/OperationsEleves.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/TablesReference.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A cell packs a course value and flags; a zero value once the mask is applied means no course
// there, whatever flags remain.
inline uint32_t ValeurCasePlagesPermanence(uint32_t cellule) { return cellule & CaseAnnuelle::Valeur; }
inline bool EstCoursPermanence(uint32_t cellule) { return (cellule & CaseAnnuelle::CoursPermanence) != 0; }
constexpr uint32_t DurPlagesPermanence = CaseAnnuelle::Genre2;

// Only an unaccented a to z is raised; a name starting with an accented letter or a digit comes
// back unchanged.
std::string Majuscule(std::string texte)
{
    if (!texte.empty() && texte[0] >= 'a' && texte[0] <= 'z')
        texte[0] = char(texte[0] - 'a' + 'A');
    return texte;
}

} // namespace

// Returns true only when the value was added. With {3, 7}, adding 9 appends it, adding 5 gives {3,
// 5, 7}, and adding 7 returns false and leaves the list as it was.
bool AjouterIndiceTrie(TIndicesPermanence& tableau, uint32_t valeur)
{
    // A range examines the classes and parts in rising order: most values go at the end.
    if (tableau.empty() || tableau.back() < valeur) {
        tableau.push_back(valeur);
        return true;
    }
    const auto it = std::lower_bound(tableau.begin(), tableau.end(), valeur);
    if (it != tableau.end() && *it == valeur)
        return false;
    tableau.insert(it, valeur);
    return true;
}

// A binary search, so the list must be in rising order; on an unsorted one it could miss a value
// that is present.
bool ContientIndice(const TIndicesPermanence& tableau, uint32_t valeur)
{
    return std::binary_search(tableau.begin(), tableau.end(), valeur);
}

// Removes the listed values in a single pass over both lists, which must both be sorted. {2, 5, 8}
// less {5, 6} leaves {2, 8}; values to remove that are absent are ignored.
void RetirerIndices(TIndicesPermanence& tableau, const TIndicesPermanence& retirees)
{
    auto r = retirees.begin();
    auto garde = tableau.begin();
    for (auto it = tableau.begin(); it != tableau.end(); ++it) {
        // The cursor never moves back: the next value of the table is at least as large, so the
        // removed values passed here can't match it.
        while (r != retirees.end() && *r < *it)
            ++r;
        if (r == retirees.end() || *r != *it)
            *garde++ = *it;
    }
    // Kept values were packed at the front in their order; what remains behind them is leftover
    // and is cut off.
    tableau.erase(garde, tableau.end());
}

// ---- TProprietairePlages -------------------------------------------------------------------------------

bool TProprietairePlages::DansPlageMidi(uint32_t place) const
{
    // No places per day means the owner is not set up; this also keeps the modulo below from
    // dividing by zero.
    if (FPlacesParJour == 0)
        return false;
    const uint32_t p = place % FPlacesParJour;
    // The end of lunch is excluded. With 10 places a day and lunch from 4 to 6, place 14 (4 in its
    // day) is inside and place 16 is not.
    return p >= FDebutMidi && p < FFinMidi;
}

bool TProprietairePlages::JourAvecCours(uint8_t genre, uint32_t ressource, uint32_t place)
{
    const TInfosRessource* infos = InfosRessource(genre, ressource);
    if (!infos || FPlacesParJour == 0)
        return false;
    const uint32_t jour = place / FPlacesParJour;
    // The day is checked first because it indexes an array of seven days.
    return jour < 7 && infos->JoursAvecCours[jour];
}

// Stricter than JourAvecCours: the place must also lie between the first and last place of that
// day's span, both ends included.
bool TProprietairePlages::DansAmplitude(uint8_t genre, uint32_t ressource, uint32_t place)
{
    const TInfosRessource* infos = InfosRessource(genre, ressource);
    if (!infos || FPlacesParJour == 0)
        return false;
    const uint32_t jour = place / FPlacesParJour;
    const int32_t p = int32_t(place % FPlacesParJour);
    return jour < 7 && infos->JoursAvecCours[jour] && infos->Amplitudes[jour].Debut <= p &&
           p <= infos->Amplitudes[jour].Fin;
}

// Counts distinct classes without sorting or clearing: a class is counted when its mark differs
// from the current stamp, then takes that stamp. Classes {4, 6} with parts of classes 6 and 9 give
// 3.
uint32_t TProprietairePlages::CompterClasses(const TIndicesPermanence& classes, const TIndicesPermanence& parties)
{
    // A new stamp makes all earlier marks stale at once. When the counter wraps to zero, old marks
    // could equal a coming stamp, so they are wiped and stamping restarts at 1, zero being the
    // value of unmarked classes.
    if (++FMarque == 0) {
        std::fill(FMarquesClasses.begin(), FMarquesClasses.end(), 0);
        FMarque = 1;
    }
    uint32_t nombre = 0;
    const auto marquer = [this, &nombre](uint32_t classe) {
        // The table grows to the highest class number met and keeps that size for later calls.
        if (classe >= FMarquesClasses.size())
            FMarquesClasses.resize(size_t{classe} + 1, 0);
        if (FMarquesClasses[classe] != FMarque) {
            FMarquesClasses[classe] = FMarque;
            ++nombre;
        }
    };
    for (uint32_t classe : classes)
        marquer(classe);
    for (uint32_t partie : parties) {
        const TInfosRessource* infos = InfosRessource(GenreRessource::Partie, partie);
        // The owner's information is preferred to the table lookup; a part with class 0 belongs to
        // no class and is not counted.
        if (const uint32_t classe = infos ? infos->Classe : ClasseDePartie(partie))
            marquer(classe);
    }
    return nombre;
}

// ---- TPlagePermanence ----------------------------------------------------------------------------------

TPlagePermanence::TPlagePermanence(uint32_t place, TProprietairePlages* proprietaire, uint32_t duree)
    : FDuree(duree), FPlace(place), FProprietaire(proprietaire)
{
}

// Prepares a range object for another place. Subclasses extend this to empty their own lists, and
// must call it so that cached counts don't survive from the former place.
void TPlagePermanence::Reinitialiser(uint32_t place)
{
    FDuree = 1;
    FPlace = place;
    // A negative count means not computed yet; NombreClasses tests for it before counting.
    FNombreClasses = -1;
    FNombreEleves = -1;
    FPermanence = true;
    FConcernee = false;
}

// The base only needs room for its scratch class list; the number of parts matters to the class
// ranges.
void TPlagePermanence::Reserver(size_t classes, size_t) { FClassesTemp.reserve(classes); }

uint8_t TPlagePermanence::Motifs() const { return FProprietaire ? FProprietaire->Motifs() : 0; }
uint8_t TPlagePermanence::OptionsPlages() const { return FProprietaire ? FProprietaire->OptionsPlages() : 0; }
// Without an owner the range falls back to week 1, while the reasons and options fall back to
// none.
int32_t TPlagePermanence::SemaineProprietaire() const { return FProprietaire ? FProprietaire->Semaine() : 1; }

void TPlagePermanence::JourEtPlace(uint32_t& jour, uint32_t& placeDansJour) const
{
    // At least one place per day, so that the division holds even on a base with no grid set. With
    // 10 places a day, place 23 is day 2, place 3.
    const uint32_t parJour = uint32_t(std::max(InfosBase().NombrePlacesParJour, 1));
    jour = FPlace / parJour;
    placeDansJour = FPlace % parJour;
}

uint32_t TPlagePermanence::PlaceDansJour() const
{
    uint32_t jour = 0, place = 0;
    JourEtPlace(jour, place);
    return place;
}

std::string TPlagePermanence::Libelle() const
{
    uint32_t jour = 0, place = 0;
    JourEtPlace(jour, place);
    // The end time is that of the last place covered, hence the minus one: a duration of 2 from
    // place 3 runs from the start of 3 to the end of 4.
    return Majuscule(NomJourOuvreDeRang(int32_t(jour))) + " " + TexteHoraire(GenreHoraireDebut, int(place)) + " - " +
           TexteHoraire(GenreHoraireFin, int(place + FDuree - 1));
}

// The figure that Comparer sorts on: students when the owner's entity is 1 or 2, classes otherwise
// and when there is no owner.
uint32_t TPlagePermanence::Valeur()
{
    const uint8_t entite = FProprietaire ? FProprietaire->Entite() : 0;
    return entite == 1 || entite == 2 ? NombreEleves() : NombreClasses();
}

// Cached after the first call. Code that changes the content afterwards must set the count back to
// -1, as Reexaminer and FixerEleves do, or the old figure is returned.
uint32_t TPlagePermanence::NombreClasses()
{
    if (FNombreClasses < 0)
        FNombreClasses = int32_t(CompterClasses());
    return uint32_t(FNombreClasses);
}

// General way of counting: builds the class list in the scratch member, so repeated calls reuse
// its memory, and takes its size.
uint32_t TPlagePermanence::CompterClasses()
{
    Classes(FClassesTemp);
    return uint32_t(FClassesTemp.size());
}

std::string TPlagePermanence::TexteNombreEleves() { return std::to_string(NombreEleves()); }

// Largest value first, then earliest day, then earliest place. Neither range is const because
// reading a value may compute and cache it.
int32_t TPlagePermanence::Comparer(TPlagePermanence& autre, uint8_t inverse)
{
    int32_t resultat = 0;
    const uint32_t a = Valeur(), b = autre.Valeur();
    uint32_t jourA = 0, placeA = 0, jourB = 0, placeB = 0;
    JourEtPlace(jourA, placeA);
    autre.JourEtPlace(jourB, placeB);
    if (a != b)
        resultat = a > b ? -1 : 1;
    else if (jourA != jourB)
        resultat = jourA < jourB ? -1 : 1;
    else if (placeA != placeB)
        resultat = placeA < placeB ? -1 : 1;
    // Bit 0 of the flag reverses the whole order, ties included: 30 against 25 gives -1, and 1
    // when reversed.
    return inverse & 1 ? -resultat : resultat;
}

// Defaults for ranges that hold no resources of their own: nothing is uncertain, nothing is
// contained, and walking through the resources ends at once.
bool TPlagePermanence::EstIncertaine(uint32_t) const { return false; }
bool TPlagePermanence::Contient(uint8_t, uint32_t) const { return false; }
bool TPlagePermanence::RessourceDeRang(int32_t, uint8_t&, uint32_t&) const { return false; }

// Start with index -1 and call until it returns false. The index is then back at -1, so the same
// variable can begin a new walk.
bool TPlagePermanence::RessourceSuivantePlage(int32_t& index, uint8_t& genre, uint32_t& ressource) const
{
    if (index < -1 || !RessourceDeRang(index + 1, genre, ressource)) {
        index = -1;
        return false;
    }
    ++index;
    return true;
}

bool TPlagePermanence::EleveSuivant(int32_t& index, uint32_t&) const
{
    index = -1;
    return false;
}

uint32_t TPlagePermanence::EffectifClasse(uint32_t classe, bool& partiel) const
{
    partiel = false;
    return EffectifRessource(GenreRessource::Classe, classe);
}

// ---- Class ranges ----------------------------------------------------------------------------------------

void TPlagePermanenceClasse::Reinitialiser(uint32_t place)
{
    TPlagePermanence::Reinitialiser(place);
    FClasses.clear();
    FParties.clear();
    FIncertaines.clear();
    FPartiesEnCours.clear();
}

void TPlagePermanenceClasse::Reserver(size_t classes, size_t parties)
{
    TPlagePermanence::Reserver(classes, parties);
    FClasses.reserve(classes);
    // FEnCours, FLibres and FDouteuses are work lists of ExaminerClasse, kept as members so that
    // examining many classes doesn't allocate each time.
    for (TIndicesPermanence* liste : {&FParties, &FIncertaines, &FEnCours, &FLibres, &FDouteuses})
        liste->reserve(parties);
    FPartiesEnCours.reserve(parties);
}

uint32_t TPlagePermanenceClasse::NombreRessourcesDuGenre(uint8_t genre) const
{
    if (genre == GenreRessource::Classe)
        return uint32_t(FClasses.size());
    if (genre == GenreRessource::Partie)
        return uint32_t(FParties.size());
    return 0;
}

bool TPlagePermanenceClasse::Contient(uint8_t genre, uint32_t ressource) const
{
    if (genre == GenreRessource::Classe)
        return ContientIndice(FClasses, ressource);
    if (genre == GenreRessource::Partie)
        return ContientIndice(FParties, ressource);
    return false;
}

bool TPlagePermanenceClasse::RessourceDeRang(int32_t rang, uint8_t& genre, uint32_t& ressource) const
{
    if (rang < 0 || uint32_t(rang) >= NombreRessources())
        return false;
    // Ranks run through the classes first, then the parts: with 2 classes, rank 3 is the part at
    // index 1.
    if (size_t(rang) < FClasses.size()) {
        genre = GenreRessource::Classe;
        ressource = FClasses[size_t(rang)];
    } else {
        genre = GenreRessource::Partie;
        ressource = FParties[size_t(rang) - FClasses.size()];
    }
    return true;
}

// Gives the listed classes plus the class of each listed part, sorted and without repeats, so a
// class with two parts in study hall appears once.
void TPlagePermanenceClasse::Classes(TIndicesPermanence& classes) const
{
    classes.assign(FClasses.begin(), FClasses.end());
    for (uint32_t partie : FParties) {
        const TInfosRessource* infos = FProprietaire ? FProprietaire->InfosRessource(GenreRessource::Partie, partie)
                                                     : nullptr;
        const uint32_t classe = infos ? infos->Classe : ClasseDePartie(partie);
        if (classe)
            AjouterIndiceTrie(classes, classe);
    }
}

uint32_t TPlagePermanenceClasse::CompterClasses()
{
    // Counted on the owner's marks: the parts' classes come in the parts' order, and sorting them into the
    // list cost more than the count needs.
    return FProprietaire ? FProprietaire->CompterClasses(FClasses, FParties) : TPlagePermanence::CompterClasses();
}

bool TPlagePermanenceClasse::ClasseAPartiesEnCours(uint32_t classe) const
{
    // Pairs are ordered by class then part, so (class, 0) sorts before or at the first pair of
    // that class and the search lands on it.
    const auto it = std::lower_bound(FPartiesEnCours.begin(), FPartiesEnCours.end(), std::make_pair(classe, 0u));
    return it != FPartiesEnCours.end() && it->first == classe;
}

// Keeps the pairs sorted and unique; a repeated pair would make EffectifClasse subtract the same
// part twice.
void TPlagePermanenceClasse::AjouterPartieEnCours(uint32_t classe, uint32_t partie)
{
    const auto cle = std::make_pair(classe, partie);
    const auto it = std::lower_bound(FPartiesEnCours.begin(), FPartiesEnCours.end(), cle);
    if (it == FPartiesEnCours.end() || *it != cle)
        FPartiesEnCours.insert(it, cle);
}

namespace {

// The head count of a part, read from the owner's information when it has one.
uint32_t EffectifPartie(TProprietairePlages* proprietaire, uint32_t partie)
{
    const TInfosRessource* infos = proprietaire ? proprietaire->InfosRessource(GenreRessource::Partie, partie) : nullptr;
    return infos ? infos->Effectif : EffectifRessource(GenreRessource::Partie, partie);
}

uint32_t EffectifDeClasse(TProprietairePlages* proprietaire, uint32_t classe)
{
    const TInfosRessource* infos = proprietaire ? proprietaire->InfosRessource(GenreRessource::Classe, classe) : nullptr;
    return infos ? infos->Effectif : EffectifRessource(GenreRessource::Classe, classe);
}

} // namespace

// The class's head count less its parts in course: 30 students with a part of 12 in course leaves
// 18 and sets partiel.
uint32_t TPlagePermanenceClasse::EffectifClasse(uint32_t classe, bool& partiel) const
{
    partiel = false;
    // Signed on purpose: parts may share students, so 18 and 16 out of 30 would give -4, which the
    // last line brings back to 0.
    int64_t effectif = EffectifDeClasse(FProprietaire, classe);
    for (auto it = std::lower_bound(FPartiesEnCours.begin(), FPartiesEnCours.end(), std::make_pair(classe, 0u));
         it != FPartiesEnCours.end() && it->first == classe; ++it) {
        effectif -= EffectifPartie(FProprietaire, it->second);
        partiel = true;
    }
    return uint32_t(std::max<int64_t>(effectif, 0));
}

// Adds the listed classes, then the classes known only through their parts, each class counted
// once. The result is cached until the count is reset to -1.
uint32_t TPlagePermanenceClasse::NombreEleves()
{
    if (FNombreEleves >= 0)
        return uint32_t(FNombreEleves);
    uint64_t total = 0;
    bool partiel = false;
    for (uint32_t classe : FClasses)
        total += EffectifClasse(classe, partiel);
    // The parts whose class is not in study hall, grouped by class (the parts are few: a linear pass
    // over the parts of each class keeps this free of allocations).
    for (size_t i = 0; i < FParties.size(); ++i) {
        const uint32_t classe = ClasseDePartieInfos(FParties[i]);
        // The class itself is listed and already counted above; adding its parts would count the
        // same students again.
        if (ContientIndice(FClasses, classe))
            continue;
        // Only the first listed part of a class handles that class; later parts of it are skipped.
        bool dejaVue = false;
        for (size_t j = 0; j < i && !dejaVue; ++j)
            dejaVue = ClasseDePartieInfos(FParties[j]) == classe;
        if (dejaVue)
            continue;
        // When some parts are in course, the students available are the class less those parts,
        // which avoids adding up free parts that may overlap.
        if (ClasseAPartiesEnCours(classe)) {
            total += EffectifClasse(classe, partiel);
            continue;
        }
        uint64_t somme = 0;
        for (size_t j = i; j < FParties.size(); ++j)
            if (ClasseDePartieInfos(FParties[j]) == classe)
                somme += EffectifPartie(FProprietaire, FParties[j]);
        // Parts can share students, so their sum is capped at the class's head count: 15 + 15 + 10
        // in a class of 28 counts as 28.
        total += std::min<uint64_t>(somme, EffectifDeClasse(FProprietaire, classe));
    }
    // Capped at the largest signed value, since an overflow to a negative number would read as not
    // computed.
    FNombreEleves = int32_t(std::min<uint64_t>(total, 0x7FFFFFFF));
    return uint32_t(FNombreEleves);
}

uint32_t TPlagePermanenceClasse::ClasseDePartieInfos(uint32_t partie) const
{
    const TInfosRessource* infos = FProprietaire ? FProprietaire->InfosRessource(GenreRessource::Partie, partie)
                                                 : nullptr;
    return infos ? infos->Classe : ClasseDePartie(partie);
}

std::string TPlagePermanenceClasse::TexteNombreEleves()
{
    std::string texte = std::to_string(NombreEleves());
    // A question mark shows that at least one part is only possibly in study hall, as in "24?".
    if (!FIncertaines.empty())
        texte += "?";
    return texte;
}

// Compares only the resource lists, not the place, the duration or the counts; a range of another
// kind is never equal.
bool TPlagePermanenceClasse::MemeContenu(const TPlagePermanence& autre) const
{
    const auto* a = dynamic_cast<const TPlagePermanenceClasse*>(&autre);
    return a && FClasses == a->FClasses && FParties == a->FParties && FIncertaines == a->FIncertaines &&
           FPartiesEnCours == a->FPartiesEnCours;
}

// Adds to the lists without emptying them, so a reused range goes through Reinitialiser first.
// Returns whether anything was kept.
bool TPlagePermanenceClasse::RemplirPlage()
{
    if (!FProprietaire)
        return false;
    // Classes must come before parts: the week's examination of a part checks whether its class is
    // already listed.
    for (uint32_t classe : FProprietaire->ClassesRetenues())
        ExaminerRessource(GenreRessource::Classe, classe);
    for (uint32_t partie : FProprietaire->PartiesRetenues()) {
        // Tested before each part, since examining one may settle what the others could still
        // change.
        if (!PartiesAExaminer())
            break;
        ExaminerRessource(GenreRessource::Partie, partie);
    }
    return NombreRessources() > 0;
}

// Tells whether the place counts for this resource: any place of a day with courses when the
// starts and ends of days are included, otherwise only within the day's span. It needs an owner,
// which RemplirPlage checks.
bool TPlagePermanenceClasse::Couvre(uint8_t genre, uint32_t ressource) const
{
    if (OptionsPlages() & OptionPlagePermanence::DebutsEtFins)
        return FProprietaire->JourAvecCours(genre, ressource, FPlace);
    return FProprietaire->DansAmplitude(genre, ressource, FPlace);
}

// Lists a resource if its day covers the place, and otherwise looks for something narrower: the
// parts of a class, or an uncertain part. Returns true when at least one entry was kept.
bool TPlagePermanenceClasse::RetenirRessource(uint8_t genre, uint32_t ressource)
{
    const TInfosRessource* infos = FProprietaire->InfosRessource(genre, ressource);
    if (!infos)
        return false;
    if (Couvre(genre, ressource)) {
        AjouterIndiceTrie(genre == GenreRessource::Classe ? FClasses : FParties, ressource);
        return true;
    }
    const bool debutsEtFins = OptionsPlages() & OptionPlagePermanence::DebutsEtFins;
    if (genre == GenreRessource::Classe) {
        bool trouve = false;
        // The class as a whole doesn't cover the place, but some of its parts may have a longer
        // day and are then listed alone.
        for (uint32_t partie : infos->Liees)
            if (Couvre(GenreRessource::Partie, partie)) {
                AjouterIndiceTrie(FParties, partie);
                trouve = true;
            }
        // Gives the parts still not listed a chance to be kept as uncertain. The recursion stops
        // there, because the branch for parts never calls back.
        if (!debutsEtFins)
            for (uint32_t partie : infos->Liees)
                if (!ContientIndice(FParties, partie) && RetenirRessource(GenreRessource::Partie, partie))
                    trouve = true;
        return trouve;
    }
    if (debutsEtFins || infos->Liees.empty())
        return false;
    // A part whose own lessons are over while a linked part still works: its students may wait.
    const uint32_t parJour = FProprietaire->PlacesParJour();
    const uint32_t jour = FPlace / parJour;
    const int32_t p = int32_t(FPlace % parJour);
    // The part must have courses of its own that day and the place must not come before the first
    // of them; a part that hasn't started yet is not waiting.
    if (jour >= 7 || !infos->JoursCoursPropres[jour] || p < infos->AmplitudesPropres[jour].Debut)
        return false;
    // One linked part whose day lasts to this place or beyond is enough. If this part's span ends
    // at place 4 and a linked one's at 7, place 6 is kept and marked uncertain.
    for (uint32_t liee : infos->Liees) {
        const TInfosRessource* autre = FProprietaire->InfosRessource(GenreRessource::Partie, liee);
        if (autre && autre->JoursAvecCours[jour] && autre->Amplitudes[jour].Fin >= p) {
            AjouterIndiceTrie(FParties, ressource);
            AjouterIndiceTrie(FIncertaines, ressource);
            return true;
        }
    }
    return false;
}

// Splits the class into parts in course and free parts at this place, and lists either the whole
// class or just the free parts. The rank chooses the alternation passed to CoursALaPlace.
void TPlagePermanenceClasse::ExaminerClasse(uint32_t classe, uint8_t rang)
{
    const TInfosRessource* infos = FProprietaire->InfosRessource(GenreRessource::Classe, classe);
    if (!infos)
        return;
    if (infos->Liees.empty()) {
        RetenirRessource(GenreRessource::Classe, classe);
        return;
    }
    // These work lists still hold the previous class's parts.
    FEnCours.clear();
    FLibres.clear();
    for (uint32_t partie : infos->Liees) {
        const TInfosRessource* p = FProprietaire->InfosRessource(GenreRessource::Partie, partie);
        if (!p)
            continue;
        // The pair is recorded as well as the work list, because EffectifClasse later needs the
        // parts in course to subtract them.
        if (FProprietaire->CoursALaPlace(*p, FPlace, rang, true)) {
            FEnCours.push_back(partie);
            AjouterPartieEnCours(classe, partie);
        } else
            FLibres.push_back(partie);
    }
    if (FEnCours.empty()) {
        RetenirRessource(GenreRessource::Classe, classe);
        return;
    }
    // The whole class is in course when the parts in course make up its head count.
    if (infos->Effectif > 0) {
        // Parts of 14 and 14 fill a class of 28, so nobody is free and nothing is listed. A part
        // with a head count of 0 makes the sum unreliable, and the test is then set aside.
        uint64_t somme = 0;
        bool nul = false;
        for (uint32_t partie : FEnCours) {
            const uint32_t effectif = EffectifPartie(FProprietaire, partie);
            nul = nul || effectif == 0;
            somme += effectif;
        }
        if (!nul && somme == infos->Effectif)
            return;
    }
    // All parts are in course yet don't account for the whole class: the class is listed for the
    // students left over, such as 30 - 12 - 14 = 4.
    if (FLibres.empty()) {
        if (Couvre(GenreRessource::Classe, classe))
            AjouterIndiceTrie(FClasses, classe);
        return;
    }
    FDouteuses.clear();
    for (uint32_t partie : FLibres) {
        const TInfosRessource* p = FProprietaire->InfosRessource(GenreRessource::Partie, partie);
        // A free part linked to one in course may share students with it, so its availability is
        // doubtful. The linked list is searched by halves and must be sorted.
        const bool douteuse = p && std::any_of(FEnCours.begin(), FEnCours.end(), [p](uint32_t enCours) {
                                  return ContientIndice(p->Liees, enCours);
                              });
        if (douteuse)
            FDouteuses.push_back(partie);
        else
            RetenirRessource(GenreRessource::Partie, partie);
    }
    // Doubtful parts are marked only if they were actually kept, so every uncertain part is also
    // among the listed parts.
    for (uint32_t partie : FDouteuses)
        if (RetenirRessource(GenreRessource::Partie, partie))
            AjouterIndiceTrie(FIncertaines, partie);
}

std::string TPlagePermanenceClasseSemaine::Libelle() const
{
    uint32_t jour = 0, place = 0;
    JourEtPlace(jour, place);
    const int32_t semaine = SemaineProprietaire();
    // Day 0 of week 1 is the first date of the year, with its time of day dropped. Week 3, day 2
    // falls 7 x 2 + 2 = 16 days later.
    const double date = std::trunc(InfosBase().DateDebutAnnee) + 7.0 * (semaine - 1) + jour;
    uint16_t annee = 0, mois = 0, numero = 0;
    DecodeDate(date, annee, mois, numero);
    const char sep = FormatSettings().DateSeparator;
    char texte[32];
    std::snprintf(texte, sizeof texte, "%02u%c%02u%c%04u", unsigned(numero), sep, unsigned(mois), sep, unsigned(annee));
    return Majuscule(NomJourOuvreDeRang(int32_t(jour))) + " " + texte + " " +
           TexteHoraire(GenreHoraireDebut, int(place)) + " - " + TexteHoraire(GenreHoraireFin, int(place + FDuree - 1));
}

// Compares the course held in the week with the one planned for the same place, and keeps the
// resource when one of the enabled reasons applies.
void TPlagePermanenceClasseSemaine::ExaminerRessource(uint8_t genre, uint32_t ressource)
{
    const TInfosRessource* infos = FProprietaire->InfosRessource(genre, ressource);
    if (!infos || FPlace >= infos->Reelle[0].size())
        return;
    const uint8_t rang = FProprietaire->RangAlternance();
    const uint32_t tenu = infos->Reelle[rang][FPlace], prevu = infos->Prevue[rang][FPlace];
    // Set before the reasons are tested: a place with a course, held or planned, concerns the
    // range even if nothing is kept.
    if (ValeurCasePlagesPermanence(tenu) || ValeurCasePlagesPermanence(prevu))
        FConcernee = true;
    const uint8_t motifs = Motifs();
    // Free place: no course held or planned, for classes only, since ExaminerClasse looks at the
    // parts itself. A cell carrying the DurPlagesPermanence flag is refused here unless the
    // unavailability option is set.
    if ((motifs & MotifPermanence::PlacesSansCours) && genre == GenreRessource::Classe && !ValeurCasePlagesPermanence(tenu) &&
        !ValeurCasePlagesPermanence(prevu) && ((OptionsPlages() & OptionPlagePermanence::Indisponibilites) || !(tenu & DurPlagesPermanence))) {
        ExaminerClasse(ressource, rang);
        return;
    }
    // A course is held, but it is itself a study hall course.
    const bool permanence = ValeurCasePlagesPermanence(tenu) && EstCoursPermanence(tenu) && (motifs & MotifPermanence::CoursPermanence);
    // Planned and not held: cancelled or replaced in the week.
    const bool annule = !ValeurCasePlagesPermanence(tenu) && ValeurCasePlagesPermanence(prevu) && (motifs & MotifPermanence::CoursNonRemplaces);
    if (!permanence && !annule)
        return;
    // A part is listed on its own only if its class isn't already there, which is why classes are
    // examined first.
    if (genre == GenreRessource::Classe)
        ExaminerClasse(ressource, rang);
    else if (!ContientIndice(FClasses, infos->Classe))
        RetenirRessource(GenreRessource::Partie, ressource);
}

void TPlagePermanenceClasseDomaine::ExaminerRessource(uint8_t genre, uint32_t ressource)
{
    const TInfosRessource* infos = FProprietaire->InfosRessource(genre, ressource);
    if (!infos || FPlace >= infos->Reelle[0].size())
        return;
    // Over the year the two alternation grids are read together; a course in either one makes the
    // place concerned.
    const uint32_t a = infos->Reelle[0][FPlace], b = infos->Reelle[1][FPlace];
    if (ValeurCasePlagesPermanence(a) || ValeurCasePlagesPermanence(b))
        FConcernee = true;
    // Lunch is ruled out by the place alone, so the first resource examined there is enough to
    // mark the range as no study hall.
    if (!(OptionsPlages() & OptionPlagePermanence::Midi) && FProprietaire->DansPlageMidi(FPlace)) {
        FPermanence = false;
        return;
    }
    if (!(Motifs() & MotifPermanence::PlacesSansCours) || genre != GenreRessource::Classe)
        return;
    // Busy in both alternations: the class is never free at this place. One free alternation is
    // enough to go on.
    if (ValeurCasePlagesPermanence(a) && ValeurCasePlagesPermanence(b))
        return;
    if (!(OptionsPlages() & OptionPlagePermanence::Indisponibilites) && (a & DurPlagesPermanence) && (b & DurPlagesPermanence))
        return;
    // Picks the alternation in which the class is free: 1 when grid 0 has a course, 0 when grid 1
    // has one, and 2 when both are empty.
    const uint8_t rang = ValeurCasePlagesPermanence(a) ? 1 : ValeurCasePlagesPermanence(b) ? 0 : 2;
    ExaminerClasse(ressource, rang);
}

// Updates a filled range after some classes changed, without examining the rest. Both lists must
// be sorted, and the parts must include those of the given classes, or their former entries would
// stay.
void TPlagePermanenceClasseDomaine::Reexaminer(const TIndicesPermanence& classes, const TIndicesPermanence& parties,
                                               bool concernee)
{
    // The content is about to change, so both cached counts are dropped.
    FNombreClasses = -1;
    FNombreEleves = -1;
    // A class's examination gives the class, its own parts and its own pairs in course, nothing else.
    RetirerIndices(FClasses, classes);
    RetirerIndices(FParties, parties);
    RetirerIndices(FIncertaines, parties);
    for (uint32_t classe : classes) {
        // Pairs of one class are contiguous, so they go as one block; left in place, parts no
        // longer in course would still be subtracted from the head count.
        const auto debut = std::lower_bound(FPartiesEnCours.begin(), FPartiesEnCours.end(), std::make_pair(classe, 0u));
        auto fin = debut;
        while (fin != FPartiesEnCours.end() && fin->first == classe)
            ++fin;
        FPartiesEnCours.erase(debut, fin);
    }
    const TIndicesPermanence& retenues = FProprietaire->ClassesRetenues();
    // A class that is no longer retained was removed above and simply isn't added back.
    for (uint32_t classe : classes)
        if (ContientIndice(retenues, classe))
            ExaminerRessource(GenreRessource::Classe, classe);
    // Over the year a part adds nothing to the range; the lunch's exclusion reads only the place.
    FConcernee = concernee;
}

bool TPlagePermanenceClasseDomaine::PartiesAExaminer() const
{
    // Over the year a part only tells whether the place holds a course and ends the range at lunch: once
    // both are settled, the parts left change nothing.
    if (!FConcernee)
        return true;
    // Once the place is known to be concerned, another part matters only if it can still trigger
    // the lunch exclusion.
    return FPermanence && !(OptionsPlages() & OptionPlagePermanence::Midi) && FProprietaire->DansPlageMidi(FPlace);
}

// ---- Student ranges --------------------------------------------------------------------------------------

void TPlagePermanenceEleve::Reinitialiser(uint32_t place)
{
    TPlagePermanence::Reinitialiser(place);
    FEleves.clear();
}

void TPlagePermanenceEleve::Classes(TIndicesPermanence& classes) const
{
    classes.clear();
    for (uint32_t eleve : FEleves)
        if (const uint32_t classe = ClasseDeEleve(eleve))
            AjouterIndiceTrie(classes, classe);
}

// Starts from -1 like the walk through resources, and sets the index back to -1 at the end.
bool TPlagePermanenceEleve::EleveSuivant(int32_t& index, uint32_t& eleve) const
{
    if (index < -1 || size_t(index + 1) >= FEleves.size()) {
        index = -1;
        return false;
    }
    eleve = FEleves[size_t(++index)];
    return true;
}

bool TPlagePermanenceEleve::MemeContenu(const TPlagePermanence& autre) const
{
    const auto* a = dynamic_cast<const TPlagePermanenceEleve*>(&autre);
    return a && FEleves == a->FEleves;
}

// Sets the students from those in study hall, limited to those whose day spans the place when that
// list is given. Returns whether any student is left.
bool TPlagePermanenceEleve::FixerEleves(const TIndicesPermanence* enPermanence, const TIndicesPermanence* amplitude)
{
    FEleves.clear();
    FNombreClasses = -1;
    // With neither list there is nothing to know about the place, which is then neither study hall
    // nor concerned.
    if (!enPermanence && !amplitude) {
        FPermanence = false;
        FConcernee = false;
        return false;
    }
    // Depends on the span list alone, so a place can be concerned while no student is in study
    // hall there.
    FConcernee = amplitude && !amplitude->empty();
    if (enPermanence) {
        // Both lists must be sorted: {4, 7, 9} and {7, 8, 9} give {7, 9}. Results are appended,
        // hence the clearing at the start.
        if (amplitude)
            std::set_intersection(enPermanence->begin(), enPermanence->end(), amplitude->begin(), amplitude->end(),
                                  std::back_inserter(FEleves));
        else
            FEleves = *enPermanence;
    }
    return !FEleves.empty();
}

// ---- The list ------------------------------------------------------------------------------------------

TPlagePermanence* TListePlagePermanence::PlageDeRang(int32_t rang) const
{
    return rang >= 0 && size_t(rang) < FPlages.size() ? FPlages[size_t(rang)] : nullptr;
}

// Skips empty slots. Any index below -1 starts from the beginning, and the end gives index -1 and
// a null range.
bool TListePlagePermanence::PlageSuivante(int32_t& index, TPlagePermanence*& plage) const
{
    for (int32_t i = std::max(index, -1) + 1; size_t(i) < FPlages.size(); ++i)
        if (FPlages[size_t(i)]) {
            index = i;
            plage = FPlages[size_t(i)];
            return true;
        }
    index = -1;
    plage = nullptr;
    return false;
}

// Reorders the pointers in place, so a rank read before the sort no longer designates the same
// range.
void TListePlagePermanence::Trier(uint8_t inverse)
{
    FTri.clear();
    // Each range keeps its starting position to settle ties, since std::sort doesn't preserve the
    // order of equal items.
    for (size_t i = 0; i < FPlages.size(); ++i)
        FTri.emplace_back(FPlages[i], uint32_t(i));
    std::sort(FTri.begin(), FTri.end(), [inverse](const auto& x, const auto& y) {
        TPlagePermanence* a = x.first;
        TPlagePermanence* b = y.first;
        // Empty slots go last in both directions and keep their order among themselves; Comparer
        // is thus never called on a null range.
        if (!a || !b)
            return a && !b ? true : !a && !b && x.second < y.second;
        const int32_t ordre = a->Comparer(*b, inverse);
        return ordre != 0 ? ordre < 0 : x.second < y.second;
    });
    for (size_t i = 0; i < FTri.size(); ++i)
        FPlages[i] = FTri[i].first;
}

// ---- The student list of a range --------------------------------------------------------------------------

void TInfosElevesPermanence::RemplirLignes(TPlagePermanence* plage, const std::vector<uint32_t>& regimesSortie)
{
    // Emptied before any early return, so a null range or an unavailable table leaves an empty
    // list rather than the previous one.
    FLignes.clear();
    FNombreEleves = 0;
    FPlage = plage;
    FRegimesSortie = regimesSortie;
    // Sorted once here because each student's exit regime is looked up by binary search.
    std::sort(FRegimesSortie.begin(), FRegimesSortie.end());
    if (!plage)
        return;
    void* eleves = cadre::Handle(TableEleve);
    void* classes = cadre::Handle(TableClasse);
    if (!eleves || !classes)
        return;
    // Inserts the line at its sorted position and refuses one that is neither before nor after an
    // existing line, so duplicates don't appear.
    auto ajouter = [&](Ligne ligne) {
        const auto it = std::lower_bound(FLignes.begin(), FLignes.end(), ligne);
        if (it != FLignes.end() && !(ligne < *it))
            return false;
        FLignes.insert(it, ligne);
        return true;
    };
    if (auto* plageEleves = dynamic_cast<TPlagePermanenceEleve*>(plage)) {
        XiPositionGuard garde(eleves);
        for (uint32_t eleve : plageEleves->Eleves()) {
            if (!XiLireArticle(eleves, eleve))
                continue;
            const uint32_t regime = cadre::Article<TEleve>(TableEleve)->RegimeSortie;
            // Only students with one of the requested exit regimes are shown; an empty selection
            // shows none.
            if (!std::binary_search(FRegimesSortie.begin(), FRegimesSortie.end(), regime))
                continue;
            const uint32_t classe = ClasseDeEleve(eleve);
            // Counted only when the line is new, so the total matches the student lines.
            if (ajouter({XiPositionDeArticle(classes, classe, 3), XiPositionDeArticle(eleves, eleve, 3), classe, eleve}))
                ++FNombreEleves;
        }
    }
    TIndicesPermanence liste;
    plage->Classes(liste);
    // All classes of the range get a line, with student 0 and student position 0, even when the
    // regime filter removed all their students. Their count then reads 0.
    for (uint32_t classe : liste)
        ajouter({XiPositionDeArticle(classes, classe, 3), 0, classe, 0});
}

const TInfosElevesPermanence::Ligne* TInfosElevesPermanence::LigneDeRang(int32_t ligne) const
{
    return ligne >= 1 && size_t(ligne) <= FLignes.size() ? &FLignes[size_t(ligne) - 1] : nullptr;
}

bool TInfosElevesPermanence::EstLigneClasse(int32_t ligne) const
{
    const Ligne* l = LigneDeRang(ligne);
    // Student number 0 is what marks a class line.
    return l && l->Eleve == 0;
}

std::string TInfosElevesPermanence::NomClasseLigne(int32_t ligne) const
{
    const Ligne* l = LigneDeRang(ligne);
    // Empty on a student line, just as NomEleveLigne is empty on a class line, so each line fills
    // one of the two names.
    return l && l->Eleve == 0 ? NomClasse(l->Classe) : std::string();
}

std::string TInfosElevesPermanence::NomEleveLigne(int32_t ligne) const
{
    const Ligne* l = LigneDeRang(ligne);
    return l && l->Eleve ? NomEleve(l->Eleve) : std::string();
}

namespace {

// Reads one of the two regimes from the student's record, and returns 0 if the table, the student
// or the record is not available.
uint32_t ChampEleve(uint32_t eleve, bool sortie)
{
    void* table = cadre::Handle(TableEleve);
    if (!table || !eleve)
        return 0;
    XiPositionGuard garde(table);
    if (!XiLireArticle(table, eleve))
        return 0;
    const TEleve* e = cadre::Article<TEleve>(TableEleve);
    return sortie ? e->RegimeSortie : e->Regime;
}

} // namespace

std::string TInfosElevesPermanence::RegimeLigne(int32_t ligne) const
{
    const Ligne* l = LigneDeRang(ligne);
    return l && l->Eleve ? LibelleLongRegime(ChampEleve(l->Eleve, false)) : std::string();
}

std::string TInfosElevesPermanence::RegimeSortieLigne(int32_t ligne) const
{
    const Ligne* l = LigneDeRang(ligne);
    return l && l->Eleve ? LibelleRegimeSortie(ChampEleve(l->Eleve, true)) : std::string();
}

// Counts the student lines that follow a class line up to the next class line; a student line or
// an invalid number gives 0.
int32_t TInfosElevesPermanence::NombreElevesClasse(int32_t ligne) const
{
    const Ligne* l = LigneDeRang(ligne);
    if (!l || l->Eleve != 0)
        return 0;
    int32_t n = 0;
    for (size_t i = size_t(ligne); i < FLignes.size() && FLignes[i].Eleve != 0; ++i)
        ++n;
    return n;
}

std::string TInfosElevesPermanence::TexteElevesConcernes(int32_t ligne) const
{
    const int32_t n = NombreElevesClasse(ligne);
    // Also reached for a line that isn't a class, whose count is 0. Zero and one have their own
    // texts because only the plural takes the number.
    if (n == 0)
        return TraduireCle("WinPermanenceEleveAucunConcerne");
    if (n == 1)
        return TraduireCle("WinPermanenceEleve1Concerne");
    return TraduireCleFormat("WinPermanenceEleveNConcerne", {n});
}
