/*
 * Holds the table of academies with its lookups, and serves the school holidays of each zone from
 * an installed text file. The file is parsed on first use into a map keyed by zone and year, kept
 * for the rest of the program. A query usually goes from an academy name to its zone, from the
 * zone and the base's dates to a reference year, and from that pair to the holidays. Academy
 * numbers start at 1 and 0 means none, so each access to the table subtracts 1.
 */
#include "model/calendar/VacancesAcademies.h"

#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "model/calendar/AnneeScolaire.h"
#include "platform/Installation.h"
#include "platform/LectureBornee.h"

#include <charconv>
#include <cmath>
#include <map>
#include <mutex>
#include <sstream>
#include <utility>

#include <cctype>

// Loiret (45) and Tarn-et-Garonne (82) belong to Orléans-Tours and Toulouse: without them a school there
// would find no academy from its postal code.
const std::array<TAcademie, NombreAcademies> TableAcademies{{
    {"Aix-Marseille", 2, {4, 5, 13, 84}},
    {"Amiens", 2, {2, 60, 80}},
    {"Besançon", 2, {25, 39, 70, 90}},
    {"Bordeaux", 3, {24, 33, 40, 47, 64}},
    {"Caen", 1, {14, 50, 61}},
    {"Clermont-Ferrand", 1, {3, 15, 43, 63}},
    {"Corse", 4, {20}},
    {"Créteil", 3, {77, 93, 94}},
    {"Dijon", 2, {21, 58, 71, 89}},
    {"Grenoble", 1, {7, 26, 38, 73, 74}},
    {"Guadeloupe", 5, {971}},
    {"Guyane", 7, {973}},
    {"Lille", 2, {59, 62}},
    {"Limoges", 2, {19, 23, 87}},
    {"Lyon", 1, {1, 42, 69}},
    {"Martinique", 6, {972}},
    {"Mayotte", 9, {976}},
    {"Montpellier", 1, {11, 30, 34, 48, 66}},
    {"Nancy-Metz", 1, {54, 55, 57, 88}},
    {"Nantes", 1, {44, 49, 53, 72, 85}},
    {"Nice", 2, {6, 83}},
    {"Nouvelle Calédonie", 10, {988}},
    {"Orléans-Tours", 2, {18, 28, 36, 37, 41, 45}},
    {"Paris", 3, {75}},
    {"Poitiers", 2, {16, 17, 79, 86}},
    {"Polynésie française", 11, {987}},
    {"Reims", 2, {8, 10, 51, 52}},
    {"Rennes", 1, {22, 29, 35, 56}},
    {"Réunion", 8, {974, 978}},
    {"Rouen", 2, {27, 76}},
    {"St Pierre et Miquelon", 12, {975}},
    {"Strasbourg", 2, {67, 68}},
    {"Toulouse", 1, {9, 12, 31, 32, 46, 65, 81, 82}},
    {"Versailles", 3, {78, 91, 92, 95}},
    {"Wallis et Futuna", 13, {986}},
}};

namespace vacances_academies {

// Plain US-ASCII (accents dropped by the best fit), lower case.
std::string FormeComparee(std::string_view texte)
{
    std::string ascii = TChaineUnicode::FromWide(TChaineUnicode::Utf8ToWide(texte), CodePageUsAscii);
    // std::tolower is undefined for negative values, hence the cast to unsigned char.
    for (char& c : ascii)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return ascii;
}

} // namespace vacances_academies

// Zone 2 gives 'A' + 2 - 1, that is "B". Academy 7 is in zone 4, past the lettered ones, and gives
// its own name, "Corse".
std::string NomZoneAcademie(int32_t academie)
{
    if (academie < 1 || academie > NombreAcademies)
        return {};
    const TAcademie& a = TableAcademies[size_t(academie - 1)];
    if (a.Zone >= 1 && a.Zone <= 3)
        return std::string(1, char('A' + a.Zone - 1));
    return a.Nom;
}

int32_t AcademieDuDepartement(uint32_t departement)
{
    if (departement == 0)
        return 0;
    for (size_t i = 0; i < TableAcademies.size(); ++i)
        for (uint16_t d : TableAcademies[i].Departements) {
            // Unused places in the array are 0 and end the list early. A full list of eight, as
            // for Toulouse, ends with the array itself. Department 45 answers 23, the place of
            // Orléans-Tours.
            if (d == 0)
                break;
            if (d == departement)
                return int32_t(i + 1);
        }
    return 0;
}

// Both sides go through FormeComparee, so "reunion" finds "Réunion". The match is on the whole
// name, not on a part of it.
int32_t AcademieDeNom(std::string_view nom)
{
    const std::string cherche = vacances_academies::FormeComparee(nom);
    for (size_t i = 0; i < TableAcademies.size(); ++i)
        if (vacances_academies::FormeComparee(TableAcademies[i].Nom) == cherche)
            return int32_t(i + 1);
    return 0;
}

namespace vacances_academies {

using CleVacances = std::pair<int32_t, int32_t>; // zone, year

bool LireDate(std::string_view mot, double& date)
{
    // AAAA-MM-JJ
    if (mot.size() != 10 || mot[4] != '-' || mot[7] != '-')
        return false;
    int a = 0, m = 0, j = 0;
    const auto lire = [](std::string_view t, int& v) {
        // from_chars stops at the first character it cannot use, so the end pointer is checked as
        // well: "1a" is refused as a month instead of being read as 1.
        auto [fin, err] = std::from_chars(t.data(), t.data() + t.size(), v);
        return err == std::errc() && fin == t.data() + t.size();
    };
    return lire(mot.substr(0, 4), a) && lire(mot.substr(5, 2), m) && lire(mot.substr(8, 2), j) &&
           TryEncodeDate(a, m, j, date);
}

// The shipped file, read once.
std::map<CleVacances, TypeTableauVacancesScolaires> LireDonnees()
{
    // A file that cannot be read gives an empty map, and every zone then counts as having no data.
    const auto texte = LireFichierBorne(DossierDonneesInstallation() / "calendrier" / "vacances-scolaires.txt",
                                        TailleMaxReglageSecurite);
    return texte ? DonneesVacancesDuTexte(*texte) : std::map<CleVacances, TypeTableauVacancesScolaires>{};
}

} // namespace vacances_academies

// The line "1 2024 2024-10-18 2024-11-04" stores one holiday under {1, 2024}. Lines that are empty
// or start with '#' are skipped, as are zones outside 1 to 13. Holidays keep the order they have
// on the line.
std::map<std::pair<int32_t, int32_t>, TypeTableauVacancesScolaires> DonneesVacancesDuTexte(std::string_view texte)
{
    using namespace vacances_academies;
    std::map<CleVacances, TypeTableauVacancesScolaires> donnees;
    std::istringstream flux{std::string(texte)};
    std::string ligne;
    while (std::getline(flux, ligne)) {
        if (ligne.empty() || ligne[0] == '#')
            continue;
        std::istringstream mots(ligne);
        int32_t zone = 0, annee = 0;
        if (!(mots >> zone >> annee) || zone < 1 || zone > NombreZonesVacances)
            continue;
        TypeTableauVacancesScolaires periodes;
        std::string debut, reprise;
        bool correcte = true;
        while (correcte && mots >> debut) {
            TPeriodeVacances p;
            // A start date without its return date fails here, as does a return that is not after
            // the start. The faulty entry is still pushed, but the flag then discards the whole
            // line.
            correcte = (mots >> reprise) && LireDate(debut, p.Debut) && LireDate(reprise, p.Reprise) &&
                       p.Debut < p.Reprise;
            periodes.push_back(p);
        }
        if (correcte && !periodes.empty())
            donnees[{zone, annee}] = std::move(periodes);
    }
    return donnees;
}

namespace vacances_academies {

const std::map<CleVacances, TypeTableauVacancesScolaires>& Donnees()
{
    // A local static is initialised once, even with several threads calling. Later changes to the
    // file are not seen until the program restarts, and the returned reference stays valid.
    static const std::map<CleVacances, TypeTableauVacancesScolaires> donnees = LireDonnees();
    return donnees;
}

// The two zones, Nouvelle Calédonie and Wallis et Futuna, whose data is keyed by calendar year.
bool ZoneCalendaire(int32_t zone)
{
    return zone == 10 || zone == 13;
}

} // namespace vacances_academies

int32_t AnneeDeReference(int32_t zone)
{
    uint16_t a = 0, m = 0, j = 0;
    const double premiere = std::floor(PremiereDate());
    DecodeDate(premiere, a, m, j);
    const int32_t annee = a;
    if (vacances_academies::ZoneCalendaire(zone)) {
        const double cetteAnnee = EncodeDate(annee, 1, 1);
        const double suivante = EncodeDate(annee + 1, 1, 1);
        // A first date of 1 September 2024 is 122 days before the next 1 January and 244 after the
        // previous one, so the answer is 2025. At equal distance the current year wins.
        return suivante - premiere < premiere - cetteAnnee ? annee + 1 : annee;
    }
    // A base running from September 2024 to July 2025 gives 2024. One running from January to June
    // 2025 ends before 1 August 2025, so it also belongs to 2024.
    return EncodeDate(annee, 8, 1) >= std::floor(DerniereDate()) ? annee - 1 : annee;
}

// Uses find rather than operator[], since the shared map is const and a missing key must not
// create an entry. The caller gets its own copy.
TypeTableauVacancesScolaires VacancesScolaires(int32_t annee, int32_t zone)
{
    const auto& donnees = vacances_academies::Donnees();
    const auto it = donnees.find({zone, annee});
    return it == donnees.end() ? TypeTableauVacancesScolaires{} : it->second;
}

bool DonneesVacancesDisponibles(int32_t zone)
{
    if (zone != 0)
        return !VacancesScolaires(AnneeDeReference(zone), zone).empty();
    const int32_t annee = AnneeDeReference(0);
    for (int32_t z = 0; z <= NombreZonesVacances; ++z)
        if (!VacancesScolaires(annee, z).empty())
            return true;
    return false;
}

// An unknown name becomes zone 0, which asks whether data exists for some zone.
bool DonneesVacancesAcademie(std::string_view nomAcademie)
{
    const int32_t academie = AcademieDeNom(nomAcademie);
    return DonneesVacancesDisponibles(academie == 0 ? 0 : TableAcademies[size_t(academie - 1)].Zone);
}
