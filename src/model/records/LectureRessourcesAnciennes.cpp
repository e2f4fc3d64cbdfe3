/*
 * Loads the resource table of older data files into the present tables of teachers, groups,
 * classes, class parts and rooms. The version picks a layout, RessourceUnifiee copies the record
 * into one 256-byte form, and a converter chosen by genre fills the current record of the target
 * table, which the reading loop then adds. The loop also records which new number each old rank
 * became, and class records use those translations to find their main teachers. The layouts are
 * shared, built once and checked when the reader is registered.
 */
#include "model/records/LectureRessourcesAnciennes.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTables.h"
#include "datafile/EtapesChargement.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/Statuts.h"
#include "model/records/VuesDisponibilites.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int32_t RangAncienRessources = 340;

// Offsets of the 256-byte record.
namespace U {
// Several offsets change meaning with the genre. At 128 lies the title of a teacher, the level of
// a group or class, or the site of a room. At 132 lies a service quota, a group's GEP name or a
// class's main teacher. The ranges overlap between genres too: a group's 17-byte text at 132 runs
// over 136, 140 and 144 and ends just before QuotiteGroupe at 149. Read such a field only once the
// genre is known.
constexpr uint16_t Nom = 0, Prenom = 31, Partition = 48, ReferenceGEP = 52, MaxJour = 56, MaxMatin = 60,
                   MaxApresMidi = 64, Effectif = 68, Occurrences = 72, Infos = 76, DemiJournee = 117,
                   MatinsTravailles = 118, ApresMidisTravailles = 119, Calendrier = 120, Genre = 124,
                   Reference128 = 128, Valeur132 = 132, Valeur136 = 136, Valeur140 = 140, MaxServices = 144,
                   Discipline = 148, QuotiteGroupe = 149, JoursLibres = 152, DemiJoursLibres = 153,
                   QuotiteAnnuelle = 156, HorsEnseignement = 157, Occupation = 160,
                   DemiJourneesAbsence = 164, AHE = 168, Decharge = 172, NumeroIndividu = 176, GenreStatut = 187,
                   Abreviation = 188, Remplacant = 194, EMail = 195;
}

// One field of an older layout: old offset, unified offset, and for a text the widths of both (length
// byte included); an integer when `texte` is 0, a byte when `octet` is set.
struct Place {
    uint16_t de, vers;
    // The width also tells the kind of field: an entry written {20, 48} keeps the default 4 and is
    // an integer. A text can therefore be neither 1 nor 4 bytes wide.
    uint8_t largeur = 4; // 1 a byte, 4 an integer, other a text of that width
    uint8_t largeurVers = 0;
};
constexpr uint8_t UnOctet = 1;
constexpr Place PlaceTexte(uint16_t de, uint16_t vers, uint8_t largeur, uint8_t largeurVers)
{
    return {de, vers, largeur, largeurVers};
}

// How one older record is cut up. The name is taken from offset 0 and the genre is a single byte,
// so neither appears in the lists. The common places apply to each record, followed by the list of
// its own genre; class parts use the one for classes.
struct DispositionRessourceAncienne {
    uint32_t taille;
    uint8_t largeurNom;
    uint16_t genre;
    std::vector<Place> communs, professeur, groupe, classe, salle;
};

uint16_t LargeurLue(const Place& p) { return p.largeur; }
// Bytes and integers keep their width; only a text can be narrower or wider in the unified record.
uint16_t LargeurEcrite(const Place& p) { return p.largeur == UnOctet || p.largeur == 4 ? p.largeur : p.largeurVers; }

// A layout whose places of one genre run past its record, over each other, or past the unified record
// would read or write outside its buffer: refused when the layouts are made, at start-up.
void VerifierDisposition(const DispositionRessourceAncienne& d)
{
    auto refuser = [&](const char* raison) {
        throw std::logic_error("disposition des ressources de " + std::to_string(d.taille) + " octets : " + raison);
    };
    // Each genre is checked together with the common places but not against the other genres,
    // since one record is read with only one of these lists.
    for (const std::vector<Place>* propres : {&d.professeur, &d.groupe, &d.classe, &d.salle}) {
        // Ranges run from a start to an excluded end. The name and the genre are entered by hand
        // because RessourceUnifiee copies them outside the lists.
        std::vector<std::pair<uint32_t, uint32_t>> lus = {{0, d.largeurNom}, {d.genre, d.genre + 1u}};
        std::vector<std::pair<uint32_t, uint32_t>> ecrits = {{U::Nom, 31u}, {U::Genre, U::Genre + 1u}};
        for (const std::vector<Place>* liste : {&d.communs, propres})
            for (const Place& p : *liste) {
                lus.emplace_back(p.de, p.de + LargeurLue(p));
                ecrits.emplace_back(p.vers, p.vers + LargeurEcrite(p));
            }
        for (auto* plages : {&lus, &ecrits}) {
            // Once sorted by start, comparing each range with the one before it is enough to find
            // an overlap. Ranges that merely touch are accepted: in the 144-byte layout the
            // teacher's text at 104 is 12 bytes wide and ends where the field at 116 begins.
            std::sort(plages->begin(), plages->end());
            const uint32_t fin = plages == &lus ? d.taille : TailleRessourceAncienne;
            for (size_t i = 0; i < plages->size(); ++i) {
                if ((*plages)[i].second > fin)
                    refuser("un champ dépasse l'enregistrement");
                if (i > 0 && (*plages)[i].first < (*plages)[i - 1].second)
                    refuser("deux champs se chevauchent");
            }
        }
    }
}

// The layouts, oldest first.
const std::vector<DispositionRessourceAncienne>& DispositionsLectureRessourcesAnciennes()
{
    using P = Place;
    // Built on the first call and kept. If a check throws, the static stays unset and the next
    // call builds it again.
    static const std::vector<DispositionRessourceAncienne> d = [] {
        std::vector<DispositionRessourceAncienne> v;
        // 104 and 112 bytes.
        DispositionRessourceAncienne d104{104, 20, 56,
                         {{20, 48}, {24, 52}, {32, 56}, {36, 60}, {40, 64}, {44, 68}},
                         {{60, 128}, {64, 132}, {68, 140}, {72, 148}, {76, 156}, {80, 160}, {84, 164}, {88, 168},
                          PlaceTexte(92, 176, 11, 11), {103, 187, UnOctet}},
                         {{60, 128}, PlaceTexte(64, 132, 17, 17)},
                         {{60, 128}, {64, 132}, PlaceTexte(68, 140, 17, 17), {85, 157, UnOctet}},
                         {{60, 72}, {64, 128}}};
        // The order of insertion is the index that IndexDisposition returns, 0 for this layout up
        // to 8 for the last. A layout inserted in between would shift the later ones, and the
        // version tests would have to follow.
        v.push_back(d104);
        // Later layouts start as a copy of a near one and change only what differs. Here 8 more
        // bytes make room for the teacher's abreviation at 104 to 109.
        DispositionRessourceAncienne d112 = d104;
        d112.taille = 112;
        d112.professeur.push_back(PlaceTexte(104, 188, 6, 6));
        v.push_back(d112);
        // 144 and 152 bytes. The teachers' Infos at 104 runs up to the field at 116: 11 characters at
        // most (40 would run over the fields that follow, and past the end of the 144-byte record).
        DispositionRessourceAncienne d144{144, 31, 72,
                         {{32, 48}, {36, 52}, {44, 56}, {48, 60}, {52, 64}, {56, 68}, {60, 72}},
                         {{76, 128}, {80, 132}, {84, 140}, {88, 144}, {92, 148}, {96, 152, UnOctet}, {97, 153, UnOctet},
                          PlaceTexte(104, 76, 12, 41), {116, 156}, {120, 160}, {124, 164}, {128, 168},
                          PlaceTexte(132, 176, 11, 11), {143, 187, UnOctet}},
                         {{76, 128}, PlaceTexte(80, 132, 17, 17)},
                         {{76, 128}, {80, 132}, PlaceTexte(84, 140, 17, 17), {101, 157, UnOctet}},
                         {{76, 128}}};
        v.push_back(d144);
        DispositionRessourceAncienne d152 = d144;
        d152.taille = 152;
        d152.professeur.push_back(PlaceTexte(144, 188, 6, 6));
        v.push_back(d152);
        // 204 bytes, first form.
        DispositionRessourceAncienne d204{204, 31, 132,
                         {PlaceTexte(31, 31, 17, 17), {48, 48}, {52, 52}, {60, 56}, {64, 60}, {68, 64}, {72, 68},
                          {76, 72}, PlaceTexte(88, 76, 41, 41)},
                         {{136, 128}, {140, 132}, {144, 140}, {148, 144}, {152, 148}, {156, 152, UnOctet},
                          {157, 153, UnOctet}, {164, 156}, {168, 160}, {172, 164}, {176, 168}, {180, 172},
                          PlaceTexte(184, 176, 11, 11), {195, 187, UnOctet}, PlaceTexte(196, 188, 6, 6), {202, 194, UnOctet}},
                         {{136, 128}, PlaceTexte(140, 132, 17, 17)},
                         {{136, 128}, {140, 132}, {144, 136}, PlaceTexte(148, 140, 17, 17), {165, 157, UnOctet}},
                         {{136, 128}}};
        v.push_back(d204);
        // 208 bytes, first form.
        DispositionRessourceAncienne d208 = d204;
        d208.taille = 208;
        // The teacher list is replaced, not extended: the three half-day bytes now sit at 156 to
        // 158, which pushes JoursLibres from 156 to 159 and the fields after the free half-days 4
        // bytes further. The other genres keep the places of the 204-byte form.
        d208.professeur = {{136, 128}, {140, 132}, {144, 140}, {148, 144}, {152, 148}, {156, 117, UnOctet},
                           {157, 118, UnOctet}, {158, 119, UnOctet}, {159, 152, UnOctet}, {160, 153, UnOctet}, {168, 156},
                           {172, 160}, {176, 164}, {180, 168}, {184, 172}, PlaceTexte(188, 176, 11, 11),
                           {199, 187, UnOctet}, PlaceTexte(200, 188, 6, 6), {206, 194, UnOctet}};
        v.push_back(d208);
        // 204 bytes, second form.
        DispositionRessourceAncienne d204b = d204;
        // The same three half-day fields, here in the gap between the end of the Infos text (88 +
        // 41 = 129) and the genre byte at 132.
        for (const P& p : {P{129, 117, UnOctet}, P{130, 118, UnOctet}, P{131, 119, UnOctet}})
            d204b.professeur.push_back(p);
        v.push_back(d204b);
        // 212 bytes.
        DispositionRessourceAncienne d212 = d204;
        d212.taille = 212;
        // One more integer at 144 shifts what follows, so the list is written out again.
        d212.professeur = {{136, 128}, {140, 132}, {144, 136}, {148, 140}, {152, 144}, {156, 148},
                           {160, 117, UnOctet}, {161, 118, UnOctet}, {162, 119, UnOctet}, {163, 152, UnOctet},
                           {164, 153, UnOctet}, {172, 156}, {176, 160}, {180, 164}, {184, 168}, {188, 172},
                           PlaceTexte(192, 176, 11, 11), {203, 187, UnOctet}, PlaceTexte(204, 188, 6, 6), {210, 194, UnOctet}};
        // The group's quota byte comes straight after its text, 140 + 17 = 157.
        d212.groupe = {{136, 128}, PlaceTexte(140, 132, 17, 17), {157, 149, UnOctet}};
        d212.classe = {{136, 128}, {140, 132}, {144, 136}, PlaceTexte(148, 140, 17, 17), {165, 157, UnOctet},
                       {176, 158, UnOctet}};
        v.push_back(d212);
        // 208 bytes, second form.
        DispositionRessourceAncienne d208b = d212;
        // Groups, classes and rooms stay as in the 212-byte layout. Only the teachers differ, with
        // their half-day bytes back at 129 to 131. Sizes 204 and 208 each occur twice in the list,
        // so a record's size cannot identify its layout; the version has to.
        d208b.taille = 208;
        d208b.professeur = {{136, 128}, {140, 132}, {144, 136}, {148, 140}, {152, 144}, {156, 148},
                            {129, 117, UnOctet}, {130, 118, UnOctet}, {131, 119, UnOctet}, {160, 152, UnOctet},
                            {161, 153, UnOctet}, {168, 156}, {172, 160}, {176, 164}, {180, 168}, {184, 172},
                            PlaceTexte(188, 176, 11, 11), {199, 187, UnOctet}, PlaceTexte(200, 188, 6, 6), {206, 194, UnOctet}};
        v.push_back(d208b);
        // Checked once all are complete, since a copied layout can collide after its additions
        // even when its source did not.
        for (const DispositionRessourceAncienne& l : v)
            VerifierDisposition(l);
        return v;
    }();
    return d;
}

// The index in Dispositions() of a version's layout; -1 for the 256-byte record.
int32_t IndexDisposition(const TypeVersion& v)
{
    // The tests go from the oldest version to the newest and the first match wins, so their order
    // must follow the order of the layouts.
    if (VersionAnterieureA(v, 6, 1, 3, 0, 3))
        return 0;
    if (VersionAnterieureA(v, 7, 0, 0, 0, 3))
        return 1;
    if (VersionAnterieureA(v, 7, 0, 2, 0, 3))
        return 2;
    if (VersionAnterieureA(v, 8, 0, 0, 0, 3))
        return 3;
    // Version 8.0.7 shares layout 4 with the versions before 8.0.6, while 8.0.6 itself takes
    // layout 5. Without this exception, 8.0.7 would pass the next test too and end on layout 6.
    const bool huit07 = v.Majeure == 8 && v.Mineure == 0 && v.Revision == 7;
    if (VersionAnterieureA(v, 8, 0, 6, 0, 3) || huit07)
        return 4;
    if (VersionAnterieureA(v, 8, 0, 7, 0, 3))
        return 5;
    if (VersionAnterieureA(v, 8, 5, 0, 0, 2))
        return 6;
    if (VersionAnterieureA(v, 8, 5, 3, 0, 3))
        return 7;
    if (VersionAnterieureA(v, 9, 0, 0, 0, 3))
        return 8;
    return -1;
}

// Integers are moved as raw bytes and decoded later by Lire32Ancien. Texts go through CopierTexte
// because the two widths may differ, as with 12 bytes read into a slot of 41.
void Placer(TRessourceAncienne& r, const uint8_t* lue, const Place& p)
{
    if (p.largeur == UnOctet)
        r[p.vers] = lue[p.de];
    else if (p.largeur == 4)
        std::memcpy(&r[p.vers], lue + p.de, 4);
    else
        cadre::CopierTexte(&r[p.vers], p.largeurVers, lue + p.de, p.largeur);
}

uint32_t Lire32Ancien(const TRessourceAncienne& r, uint16_t position) { return octets::GetU32(&r[position]); }
void Poser32Ancien(TRessourceAncienne& r, uint16_t position, uint32_t valeur) { octets::PutU32(&r[position], valeur); }
std::string TexteDeLectureRessourcesAnciennes(const TRessourceAncienne& r, uint16_t position, uint16_t largeur)
{
    return cadre::LireTexte(r.data(), position, largeur);
}
// Durations are stored in units of 1/2400: 43200 gives 18.0. The cast to a signed integer comes
// first so that a negative value such as -1200 gives -0.5 and not a huge number.
double Duree(const TRessourceAncienne& r, uint16_t position) { return int32_t(Lire32Ancien(r, position)) / 2400.0; }

// The first n characters of a Windows-1252 name.
std::string Debut(const std::string& nom, size_t n) { return nom.substr(0, std::min(n, nom.size())); }

bool SalleExisteDeNom(const std::string& nom1252) { return SalleDeNom(Windows1252VersUtf8(nom1252)) != 0; }

} // namespace

uint32_t TailleRessourceAncienneVersion(const TypeVersion& version)
{
    const int32_t i = IndexDisposition(version);
    return i < 0 ? TailleRessourceAncienne : DispositionsLectureRessourcesAnciennes()[size_t(i)].taille;
}

// The source must hold at least TailleRessourceAncienneVersion bytes for the same version. The
// result starts zeroed, so a field that the older layout lacks reads as 0 or as an empty text
// unless a default is set below.
TRessourceAncienne RessourceUnifiee(const uint8_t* lue, const TypeVersion& version)
{
    TRessourceAncienne r{};
    const int32_t i = IndexDisposition(version);
    if (i < 0) {
        // The newest of these records already has the unified form; it still goes through the
        // adjustments at the end.
        std::memcpy(r.data(), lue, r.size());
    } else {
        const DispositionRessourceAncienne& d = DispositionsLectureRessourcesAnciennes()[size_t(i)];
        cadre::CopierTexte(&r[U::Nom], 31, lue, d.largeurNom);
        // Set before the places are copied, so that a layout which stores these limits overwrites
        // the 8. No class list has them, so classes from the older layouts keep 8.
        r[U::MatinsTravailles] = 8;
        r[U::ApresMidisTravailles] = 8;
        // The two smallest layouts store a number of occurrences for rooms only. The room list,
        // applied later, replaces this 1.
        if (d.taille <= 112)
            Poser32Ancien(r, U::Occurrences, 1);
        for (const Place& p : d.communs)
            Placer(r, lue, p);
        // The genre has to be in place before the switch that chooses the list. An unknown genre
        // keeps just the name, the defaults and the common fields.
        r[U::Genre] = lue[d.genre];
        const std::vector<Place>* propres = nullptr;
        switch (r[U::Genre]) {
        case GenreRessource::Professeur:
            propres = &d.professeur;
            if (d.taille <= 112)
                Poser32Ancien(r, U::MaxServices, 100);
            break;
        case GenreRessource::Groupe: propres = &d.groupe; break;
        case GenreRessource::Classe:
        case GenreRessource::Partie: propres = &d.classe; break;
        case GenreRessource::Salle: propres = &d.salle; break;
        default: break;
        }
        if (propres)
            for (const Place& p : *propres)
                Placer(r, lue, p);
    }
    // Adjustments of every layout.
    const std::string nom = TexteDeLectureRessourcesAnciennes(r, U::Nom, 31);
    switch (r[U::Genre]) {
    case GenreRessource::Salle:
        // A room with a name keeps the count that was read.
        if (nom.empty())
            Poser32Ancien(r, U::Occurrences, 1);
        break;
    case GenreRessource::Partie:
        if (nom.empty() && Lire32Ancien(r, U::Partition) != 0)
            cadre::PoserTexte(r.data(), U::Nom, 31, "??");
        Poser32Ancien(r, U::Occurrences, 1);
        break;
    case GenreRessource::Professeur: {
        if (nom.empty())
            r[U::JoursLibres] = r[U::DemiJoursLibres] = 0;
        const int32_t ahe = int32_t(Lire32Ancien(r, U::AHE));
        // Values from -998 to 10065 are kept, both bounds included; anything else becomes 0.
        if (ahe > 10065 || ahe < -998)
            Poser32Ancien(r, U::AHE, 0);
        // The count read is ignored for a teacher: the entry bearing the translated label of a
        // group of teachers gets 30000, the others 1.
        Poser32Ancien(r, U::Occurrences, nom == TraduireCle("WinOldVeNomGroupeDeProfs") ? 30000 : 1);
        break;
    }
    default:
        Poser32Ancien(r, U::Occurrences, 1);
        break;
    }
    return r;
}

// Fills the current teacher without adding it; the caller does that when the result is true. The
// record is reset first, so that nothing of the previous teacher remains in fields not set here.
bool ConvertirProfesseurAncienneVersion(const TRessourceAncienne& r)
{
    InitialiserProfesseurCourant();
    auto* p = cadre::Article<TProfesseur>(TableProfesseur);
    if (!p)
        return false;
    cadre::CopierTexte(p->Nom, sizeof p->Nom, &r[U::Nom], 31);
    cadre::CopierTexte(p->Prenom, sizeof p->Prenom, &r[U::Prenom], 17);
    cadre::CopierTexte(p->Abreviation, sizeof p->Abreviation, &r[U::Abreviation], 6);
    cadre::CopierTexte(p->Infos, sizeof p->Infos, &r[U::Infos], 41);
    cadre::CopierTexte(p->EMail, sizeof p->EMail, &r[U::EMail], 61);
    p->NombreDOccurences = Lire32Ancien(r, U::Occurrences);
    const uint32_t civilite = Lire32Ancien(r, U::Reference128);
    // A title number of 0 means none was given and is replaced by the entry without a label.
    p->Civilite = civilite != 0 ? civilite : CiviliteSansLibelle();
    p->Discipline = Lire32Ancien(r, U::Discipline);
    cadre::CopierTexte(p->NumeroIndividu, sizeof p->NumeroIndividu, &r[U::NumeroIndividu], 11);
    p->TravailEnDemiJournee = r[U::DemiJournee];
    p->MaxHeuresParJour = Lire32Ancien(r, U::MaxJour);
    p->MaxHeuresMatin = Lire32Ancien(r, U::MaxMatin);
    p->MaxHeuresApresMidi = Lire32Ancien(r, U::MaxApresMidi);
    p->MaxMatinsTravailles = r[U::MatinsTravailles];
    p->MaxApresMidisTravailles = r[U::ApresMidisTravailles];
    p->JoursLibresGarantis = r[U::JoursLibres];
    p->DemiJoursLibresGarantis = r[U::DemiJoursLibres];
    // The old record holds only a flag, 0 for a permanent teacher; it is turned into one of the
    // two default statuses.
    p->Statut = r[U::GenreStatut] == 0 ? StatutDefinitifParDefaut() : StatutProvisoireParDefaut();
    p->QuotiteAnnuelle = Duree(r, U::QuotiteAnnuelle);
    p->QuotiteService = Duree(r, U::Valeur132);
    p->MaxHeuresServices = Duree(r, U::MaxServices);
    p->OccupationPonderee = Duree(r, U::Occupation);
    p->AHE = Duree(r, U::AHE);
    p->Decharge = Duree(r, U::Decharge);
    p->DureeRestante = Duree(r, U::Valeur140);
    p->DemiJourneesAbsence = Lire32Ancien(r, U::DemiJourneesAbsence);
    p->RemplacantPotentiel = r[U::Remplacant];
    p->NombreHeuresP1 = 0;
    return true;
}

bool ConvertirGroupeAncienneVersion(const TRessourceAncienne& r)
{
    groupes::InitialiserGroupeCourant();
    auto* g = cadre::Article<groupes::TGroupe>(groupes::TableGroupe);
    if (!g)
        return false;
    // Of the 31-byte name slot only the first 17 bytes, length byte included, are handed over.
    // Classes and parts do the same.
    cadre::CopierTexte(g->Nom, sizeof g->Nom, &r[U::Nom], 17);
    g->Effectif = int32_t(Lire32Ancien(r, U::Effectif));
    g->QuotiteService = r[U::QuotiteGroupe];
    g->Niveau = Lire32Ancien(r, U::Reference128);
    g->GroupeGEP = Lire32Ancien(r, U::ReferenceGEP);
    cadre::CopierTexte(g->NomGroupeGEP, sizeof g->NomGroupeGEP, &r[U::Valeur132], 17);
    return true;
}

namespace {
// A main teacher of a class: the teacher its older number became, the placeholder otherwise.
uint32_t ProfesseurPrincipal(uint32_t ancien)
{
    // The translation replaces the local copy of the number before it is returned. A number of 0,
    // or one with no translation, gives the placeholder teacher.
    return ancien != 0 && AppliquerTranslation(ancien, ContexteRessourcesAnciennes) ? ancien : ProfesseurSansNom();
}
} // namespace

bool ConvertirClasseAncienneVersion(const TRessourceAncienne& r)
{
    auto* c = cadre::Article<TClasse>(TableClasse);
    if (!c)
        return false;
    InitialiserClasse(*c);
    cadre::CopierTexte(c->Nom, sizeof c->Nom, &r[U::Nom], 17);
    cadre::CopierTexte(c->Infos, sizeof c->Infos, &r[U::Infos], 41);
    c->Effectif = int32_t(Lire32Ancien(r, U::Effectif));
    c->TravailEnDemiJournee = r[U::DemiJournee];
    c->MaxHeuresParJour = Lire32Ancien(r, U::MaxJour);
    c->MaxHeuresMatin = Lire32Ancien(r, U::MaxMatin);
    c->MaxHeuresApresMidi = Lire32Ancien(r, U::MaxApresMidi);
    c->MaxMatinsTravailles = r[U::MatinsTravailles];
    c->MaxApresMidisTravailles = r[U::ApresMidisTravailles];
    c->Calendrier = Lire32Ancien(r, U::Calendrier);
    c->Niveau = Lire32Ancien(r, U::Reference128);
    c->DivisionGEP = Lire32Ancien(r, U::ReferenceGEP);
    // For classes and parts, offset 140 holds a text of 17 bytes; for teachers the same place is a
    // duration.
    cadre::CopierTexte(c->NomDivisionGEP, sizeof c->NomDivisionGEP, &r[U::Valeur140], 17);
    c->ProfPrincipal = ProfesseurPrincipal(Lire32Ancien(r, U::Valeur132));
    c->ProfPrincipal2 = ProfesseurPrincipal(Lire32Ancien(r, U::Valeur136));
    return true;
}

bool ConvertirPartieAncienneVersion(const TRessourceAncienne& r)
{
    InitialiserPartieDeClasseCourante();
    auto* p = cadre::Article<TPartieDeClasse>(TablePartieDeClasse);
    // The first byte of a text is its length, so 0 means an empty name.
    if (!p || r[U::Nom] == 0)
        return false;
    cadre::CopierTexte(p->Nom, sizeof p->Nom, &r[U::Nom], 17);
    p->Effectif = int32_t(Lire32Ancien(r, U::Effectif));
    p->HorsEnseignement = r[U::HorsEnseignement];
    p->Partition = Lire32Ancien(r, U::Partition);
    p->DivisionGEP = Lire32Ancien(r, U::ReferenceGEP);
    cadre::CopierTexte(p->NomDivisionGEP, sizeof p->NomDivisionGEP, &r[U::Valeur140], 17);
    return true;
}

// Shortens a UTF-8 room name to 15 characters, counted in Windows-1252 where one byte is one
// character. A name that already fits is accepted without a search for a namesake. On failure the
// caller's name is left untouched, so the trace can still show it whole.
bool RendreNomSalleUnique(std::string& nom)
{
    std::string n = Utf8VersWindows1252(nom);
    if (n.size() <= 15)
        return true;
    n = Debut(n, 15);
    // Two digits after 13 characters, then three after 12; a room still without a free name is left out.
    for (int32_t numero = 0; SalleExisteDeNom(n); ++numero) {
        if (numero > 999)
            return false;
        char chiffres[8];
        std::snprintf(chiffres, sizeof chiffres, numero < 100 ? "%.2d" : "%.3d", int(numero));
        n = Debut(n, numero < 100 ? 13 : 12) + chiffres;
    }
    nom = Windows1252VersUtf8(n);
    return true;
}

bool ConvertirSalleAncienneVersion(const TRessourceAncienne& r)
{
    cadre::InitialiserCourant(TableSalle);
    auto* s = cadre::Article<TSalle>(TableSalle);
    if (!s)
        return false;
    std::string nom = TexteDeLectureRessourcesAnciennes(r, U::Nom, 31);
    if (!RendreNomSalleUnique(nom)) {
        // The trace hook is optional, and the room is dropped whether or not it is set.
        if (const auto& abandon = cadre::CrochetsDuCadreTables().TracerAbandon)
            abandon(TableSalle.nom, 0, "nom de salle sans variante libre : " + nom);
        return false;
    }
    cadre::PoserTexte(s, offsetof(TSalle, Nom), sizeof s->Nom, nom);
    s->NombreDOccurences = Lire32Ancien(r, U::Occurrences);
    // For a room the headcount field is its capacity.
    s->Capacite = int32_t(Lire32Ancien(r, U::Effectif));
    s->Site = Lire32Ancien(r, U::Reference128);
    s->SalleGEP = Lire32Ancien(r, U::ReferenceGEP);
    return true;
}

// With garder false the records are read and thrown away, which still leaves the stream just after
// the table.
void LireRessourcesAncienneVersion(TFluxAncienFormat& flux, uint32_t nombre, bool garder)
{
    const TypeVersion& version = EnteteBaseCourante();
    const uint32_t taille = TailleRessourceAncienneVersion(version);
    // A negative count becomes 0 before the conversion; as an unsigned number it would ask for
    // enormous rows.
    const uint32_t places = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0));
    // Each record and its two occupancy rows are checked against what remains before anything is read.
    flux.ExigerReste(nombre, uint64_t(taille) + 8ull * places);
    std::vector<uint8_t> lue(taille);
    std::vector<uint32_t> a(places), b(places);
    // The rank is the old number of the resource, counted from 1 as 0 means no reference. It
    // advances for refused records too, otherwise the translations of all the following ones would
    // be off.
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
        flux.LireOctets(lue.data(), lue.size());
        for (uint32_t& cellule : a)
            cellule = flux.Lire32();
        for (uint32_t& cellule : b)
            cellule = flux.Lire32();
        if (!garder)
            continue;
        const TRessourceAncienne r = RessourceUnifiee(lue.data(), version);
        const uint8_t genre = r[U::Genre];
        bool garde = false;
        // Stays -1 for groups and parts, whose occupancy rows are read but create no
        // availabilities.
        int32_t genreDisponibilite = -1;
        void* h = nullptr;
        switch (genre) {
        case GenreRessource::Professeur:
            // The record is added only if its conversion succeeded. The other genres work the same
            // way.
            garde = ConvertirProfesseurAncienneVersion(r) && AjouterProfesseurCourant();
            genreDisponibilite = 0;
            h = cadre::Handle(TableProfesseur);
            break;
        case GenreRessource::Groupe:
            garde = ConvertirGroupeAncienneVersion(r) && groupes::AjouterGroupeCourant();
            h = cadre::Handle(groupes::TableGroupe);
            break;
        case GenreRessource::Classe:
            garde = ConvertirClasseAncienneVersion(r) && AjouterClasse();
            genreDisponibilite = 1;
            h = cadre::Handle(TableClasse);
            break;
        case GenreRessource::Partie:
            garde = ConvertirPartieAncienneVersion(r) && AjouterPartieDeClasseCourante();
            h = cadre::Handle(TablePartieDeClasse);
            break;
        case GenreRessource::Salle:
            garde = ConvertirSalleAncienneVersion(r) && AjouterSalleCourante();
            genreDisponibilite = 2;
            h = cadre::Handle(TableSalle);
            break;
        default: break;
        }
        if (garde && h) {
            // Taken straight after the addition, while the new record is still the current one.
            const uint32_t numero = XiNumeroCourant(h);
            // From version 9 on, the two rows are still read to advance the stream but no longer
            // create availabilities.
            if (genreDisponibilite >= 0 && VersionAnterieureA(version, 9, 0, 0, 0, 1))
                CreerDisponibilitesDepuisOccupation(numero, uint8_t(genreDisponibilite), TLignesAB{a, b},
                                                    TypeDomaineHebdomadaire::DeA(1, 52));
            // Must be recorded before later classes are converted, since ProfesseurPrincipal looks
            // up its teachers here.
            AjouterTranslation(ContexteRessourcesAnciennes, rang, numero);
            if (genre == GenreRessource::Professeur && Lire32Ancien(r, U::ReferenceGEP) != 0)
                if (const auto& lier = CrochetsDesProfesseurs().LierProfesseurAProfesseurGEP)
                    lier(numero, Lire32Ancien(r, U::ReferenceGEP), TexteDeLectureRessourcesAnciennes(r, U::NumeroIndividu, 11));
            // The marking below works on the current record, so the new one is read back by its
            // number in case the steps above moved the position.
            XiLireArticle(h, numero);
            MarquerRessourceCouranteAMettreAJour(genre);
        }
        // Done for refused records as well, so the kept list has one entry per record read, in
        // rank order.
        AjouterRessourceAncienne(std::span<const uint8_t, TailleRessourceAncienne>(r));
    }
}

void VerifierDispositionsRessourcesAnciennes() { (void)DispositionsLectureRessourcesAnciennes(); }

void InscrireLectureRessourcesAnciennes()
{
    VOK_UNITE_INSCRITE();
    // Forces the layouts to be built and checked at registration, so a faulty table stops the
    // start-up and not the opening of a document.
    VerifierDispositionsRessourcesAnciennes();
    InscrireLecteurTableAncienFormat(RangAncienRessources, "RESSOURCE", [](TFluxAncienFormat& flux, const TypeVersion&) {
        LireRessourcesAncienneVersion(flux, cadre::CompteAncienFormat("RESSOURCE"), true);
    });
}
