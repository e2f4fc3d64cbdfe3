/*
 * Builds the tab-separated export in memory and writes it to disk in one go. ExporterFichierTexte
 * picks the weeks, sets the display flags and prepares the courses, because LignesExportTexte
 * relies on both to decide which courses to take. LignesExportTexte first walks the courses to
 * gather the resources they use, then makes the resource sections from those sets, and last the
 * COURS lines, which refer to the resources by their Ident. Much of the code reads the current
 * record of a table, shared by whoever reads that table, so a record is read again after calls
 * that may have moved it. The small helpers above these two turn single values into the file's
 * codes and fixed-width texts.
 */
#include "exchange/gep/export/WinExpor.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/dbase/ConventionsDBase.h"
#include "exchange/dbase/Vok2DBase.h"
#include "exchange/gep/export/FinExport.h"
#include "exchange/gep/import/WinCorrespondanceClasse.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Patience.h"
#include "framework/files/Disque.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/JoursFeries.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/FamilleCours.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/EnsemblesRessourcesParGenre.h"
#include "model/records/FrequencesCours.h"
#include "model/records/Groupes.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "platform/EcritureSure.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace {

// The array size T is deduced from the field itself, so the read is bounded by the record's layout
// and follows it if the field is resized.
template <size_t T>
std::string TexteTxt(const uint8_t (&champ)[T])
{
    return cadre::LireTexte(champ, 0, uint16_t(T));
}

// Gives null for record 0, a table without a handle or a failed read, so callers test the pointer
// and skip the record. The pointer is to the table's current record: use it before that table is
// read again.
template <class T>
T* LireTxt(const cadre::Table& table, uint32_t numero)
{
    void* h = cadre::Handle(table);
    return h != nullptr && numero != 0 && XiLireArticle(h, numero) ? cadre::Article<T>(table) : nullptr;
}

// Joins the fields with tabs, none after the last. Empty fields keep their place: "12", "" and "A"
// give 12, two tabs, then A, so the columns never shift.
std::string Champs(std::initializer_list<std::string> champs)
{
    std::string ligne;
    // A flag rather than a test on an empty line: with an empty first field the line is still
    // empty at the second one, and its tab would be lost.
    bool premier = true;
    for (const std::string& c : champs) {
        if (!premier)
            ligne += '\t';
        ligne += c;
        premier = false;
    }
    return ligne;
}

// The course filter of every section.
bool CoursExportableTexte(const TCours& c)
{
    // DansDomaine is the display flag computed for the period before the export, so the answer is
    // only right once CalculerCoursDansDomainePourPeriode has run.
    return c.DansDomaine && c.StatutCours == StatutCours::Enseignement && c.Parente != ParenteCours::Pere &&
           CoursEstPlace(c);
}

// Letters a to z only, as the reader of the file expects.
std::string MajusculesAZ(std::string texte)
{
    // Works byte by byte on UTF-8: the bytes of an accented letter are outside a to z and pass
    // unchanged, so "Dupré" becomes "DUPRé".
    for (char& ch : texte)
        if (ch >= 'a' && ch <= 'z')
            ch = char(ch - 32);
    return texte;
}

// The title is recognised by its label, compared with the translated default labels. A title whose
// label was reworded therefore gives "x", as a missing one does.
std::string CodeCivilite(uint32_t civilite)
{
    const std::string texte = civilite ? LibelleCivilite(civilite) : std::string();
    const std::pair<const char*, const char*> codes[] = {{"WinCivilite/DefautM", "4"},
                                                         {"WinCivilite/DefautMlle", "3"},
                                                         {"WinCivilite/DefautMme", "2"},
                                                         {"WinCivilite/DefautMEtMme", "1"}};
    for (const auto& [cle, code] : codes)
        if (texte == TraduireCle(cle))
            return code;
    return "x";
}

// Compares the day's name with both the long and the short translated names, since either form may
// come back. A name that matches none of the six days gives "Di".
std::string CodeJour(uint32_t place)
{
    const std::string nom = NomJourDePlace(place);
    const std::pair<const char*, const char*> jours[] = {{"Lundi", "Lu"},    {"Mardi", "Ma"},  {"Mercredi", "Me"},
                                                         {"Jeudi", "Je"},    {"Vendredi", "Ve"}, {"Samedi", "Sa"}};
    for (const auto& [jour, code] : jours)
        if (nom == TraduireCle(std::string("WinParamLong") + jour) || nom == TraduireCle(std::string("WinParamShort") + jour))
            return code;
    return "Di";
}

// Pads to two digits: 9 gives "09", 25 stays "25". Times and dates are built from it, and their
// fixed width depends on this.
std::string Chiffres2(int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Whole days only: the time of day is dropped by the floor. The count is moved to start on 1 March
// of year 0, so that a leap day falls at the end of its year. For 45536: z = 739435, era 5, doe
// 8950, yoe 24, doy 184, mp 6, hence day 1, month 9, year 2024 and "20240901".
std::string DateAAAAMMJJ(double date)
{
    // Days since 30 December 1899, civil calendar.
    const int64_t z = int64_t(std::floor(date)) - 25569 + 719468;
    // Division truncates towards zero, so a negative z is shifted first to land in the era below;
    // doe then stays within 0 to 146096.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the year begun the March before, so they take one more.
    const int64_t y = yoe + era * 400 + (m <= 2);
    std::string a = std::to_string(y);
    return std::string(a.size() < 4 ? 4 - a.size() : 0, '0') + a + Chiffres2(int32_t(m)) + Chiffres2(int32_t(d));
}

// Each record of a table in one of its indexes (3 unless said).
std::vector<uint32_t> Index3(const cadre::Table& table, int32_t index = 3)
{
    // The numbers are collected before anything is done with them, so callers can read records
    // freely without disturbing the walk. The guard puts the table's position back at the end.
    std::vector<uint32_t> numeros;
    void* h = cadre::Handle(table);
    if (h == nullptr)
        return numeros;
    XiPositionGuard garde(h);
    for (bool encore = XiPremier(h, index); encore; encore = XiSuivant(h, index))
        numeros.push_back(XiNumeroCourant(h));
    return numeros;
}

// The records of `table` retained, in the order of index 3, one line each that `ligne` makes of the record.
template <class T, class Ligne>
std::vector<std::string> LignesRetenues(const cadre::Table& table, const std::set<uint32_t>& retenus, Ligne ligne)
{
    // The order comes from the index, the set only filters. A record that can't be read makes no
    // line, and the section's count, taken from the lines, stays true.
    std::vector<std::string> lignes;
    for (uint32_t x : Index3(table))
        if (retenus.count(x))
            if (const T* r = LireTxt<T>(table, x))
                lignes.push_back(ligne(*r));
    return lignes;
}

void Progression(const std::function<void(const std::string& cle)>& progression, const char* cle)
{
    if (progression)
        progression(cle);
}

} // namespace

// An input that is not four characters long gives an empty string. Minutes carry into the hours:
// "2330" plus 55 is 85 minutes past 23, so "2425". Leaving the hours above 24 lets the caller see
// that a course runs past midnight.
std::string AjouterMinutesHHMM(const std::string& hhmm, int32_t minutes)
{
    if (hhmm.size() != 4)
        return {};
    const int32_t h = std::atoi(hhmm.substr(0, 2).c_str()), m = std::atoi(hhmm.substr(2, 2).c_str());
    const int32_t total = m + minutes;
    return Chiffres2(h + total / 60) + Chiffres2(total % 60);
}

// Courses without a teacher in these weeks get no COURS line, though their classes, groups and
// subject still appear in the sections above. A course ending after midnight is added to finCapee
// when the caller gives one.
std::vector<std::string> LignesExportTexte(const TypeDomaineHebdomadaire& semaines, std::vector<uint32_t>* finCapee,
                                           const std::function<void(const std::string& cle)>& progression)
{
    std::vector<std::string> lignes;
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return lignes;
    // The course table's current record, which c points to, is moved throughout; the guard gives
    // the caller its position back on every return.
    XiPositionGuard garde(c);
    const TypeInfosBase& infos = InfosBase();

    // One walk of the courses: those exported and their resources over the period.
    struct TCoursTexte {
        uint32_t Cours;
        std::vector<uint32_t> Ressources[5];
    };
    std::vector<TCoursTexte> exportes;
    // Indexed by resource kind, like Ressources above: the kinds from Professeur to Salle must
    // stay below 5.
    std::set<uint32_t> utilises[5];
    const uint32_t n = NombreCours();
    // Records are numbered from 1. The read comes first in the test because the conditions after
    // it look at the record it loads.
    for (uint32_t cours = 1; cours <= n; ++cours) {
        // The courses the export's preparation handed to the distribution go through their sessions.
        if (!XiLireArticle(c, cours) || !CoursExportableTexte(*c) || EstCoursPrepare())
            continue;
        TCoursTexte t{cours, {}};
        for (uint8_t genre = GenreRessource::Professeur; genre <= GenreRessource::Salle; ++genre) {
            t.Ressources[genre] = RessourcesDeGenreDuCours(cours, genre, semaines);
            utilises[genre].insert(t.Ressources[genre].begin(), t.Ressources[genre].end());
        }
        XiLireArticle(c, cours);
        exportes.push_back(std::move(t));
    }
    std::set<uint32_t> matieres;
    for (const TCoursTexte& t : exportes)
        if (XiLireArticle(c, t.Cours) && c->Matiere != MatiereSansNom())
            matieres.insert(uint32_t(c->Matiere));
    // A part's class is needed even when no course takes the whole class, since the COURS line of
    // a part names its class too. This must come before the CLASSE section is made.
    for (uint32_t p : utilises[GenreRessource::Partie])
        utilises[GenreRessource::Classe].insert(::ClasseDePartie(p));

    // The title line carries the number of lines that follow, for example CLASSE, a tab, 12. A
    // section without data keeps its title with 0.
    auto section = [&](const char* titre, const std::vector<std::string>& donnees) {
        lignes.push_back(std::string(titre) + "\t" + std::to_string(donnees.size()));
        lignes.insert(lignes.end(), donnees.begin(), donnees.end());
    };
    const auto identEtNom = [](const auto& r) { return Champs({std::to_string(r.Ident), TexteTxt(r.Nom)}); };
    const auto professeur = [](const TProfesseur& r) {
        return Champs({std::to_string(r.Ident), CodeCivilite(r.Civilite), MajusculesAZ(TexteTxt(r.Nom)),
                       TexteTxt(r.Prenom)});
    };
    Progression(progression, "WinExporExportationDesProfesseurs");
    section("PROFESSEUR",
            LignesRetenues<TProfesseur>(TableProfesseur, utilises[GenreRessource::Professeur], professeur));
    Progression(progression, "WinExporExportationDesClasses");
    section("CLASSE", LignesRetenues<TClasse>(TableClasse, utilises[GenreRessource::Classe], identEtNom));
    Progression(progression, "WinExporExportationDesGroupes");
    section("GROUPE", LignesRetenues<groupes::TGroupe>(groupes::TableGroupe, utilises[GenreRessource::Groupe],
                                                       identEtNom));
    Progression(progression, "WinExporExportationDesParties");
    section("PARTIE", LignesRetenues<TPartieDeClasse>(TablePartieDeClasse, utilises[GenreRessource::Partie],
                                                      identEtNom));
    Progression(progression, "WinExporExportationDesMatieres");
    section("MATIERE", LignesRetenues<TMatiere>(TableMatiere, matieres, [](const TMatiere& r) {
                return Champs({std::to_string(r.Ident), TexteTxt(r.Libelle)});
            }));
    std::vector<std::string> d;

    Progression(progression, "WinExporExportationEtablissement");
    // The establishment of rank 0, its weeks and holidays.
    void* he = cadre::Handle(TableEtablissement);
    const TEtablissement* etab = nullptr;
    // Without an establishment of rank 0, the ETABLISSEMENT, SEMAINE and CONGES sections are all
    // left out. The pointer is to the table's current record, so it is used only inside this
    // block, while the guard is alive.
    if (he != nullptr) {
        XiPositionGuard gardeEtab(he);
        for (uint32_t e = 1; e <= XiNombreArticles(he) && etab == nullptr; ++e)
            if (XiLireArticle(he, e) && cadre::Article<TEtablissement>(TableEtablissement)->RangEtablissement == 0)
                etab = cadre::Article<TEtablissement>(TableEtablissement);
        if (etab != nullptr) {
            const std::string rne = TexteTxt(etab->NumeroRNE);
            lignes.push_back("ETABLISSEMENT");
            lignes.push_back(Champs({rne, TexteTxt(etab->Nom)}));
            lignes.push_back("SEMAINE");
            // Weeks of SemainesQ2 are B and the others A. Week 53 is always A: the test on 52
            // keeps it from being looked up in the set.
            for (int32_t s = 1; s <= 53; ++s)
                lignes.push_back(Champs({rne, std::to_string(s), s <= 52 && infos.SemainesQ2.Contient(s) ? "B" : "A"}));
            d.clear();
            for (uint32_t f : Index3(TableJourFerie))
                if (const TJourFerie* r = LireTxt<TJourFerie>(TableJourFerie, f))
                    d.push_back(Champs({rne, DateAAAAMMJJ(r->DateDebut), DateAAAAMMJJ(r->DateFin)}));
            section("CONGES", d);
        }
    }

    Progression(progression, "WinExporExportationDesCours");
    // The courses in their index 4, the teachers of each in the teachers' index.
    std::map<uint32_t, size_t> rangProfesseur;
    // The size is taken before the insertion, so the ranks run 0, 1, 2 in index order.
    for (uint32_t p : Index3(TableProfesseur))
        rangProfesseur.emplace(p, rangProfesseur.size());
    // Holds pointers into exportes, which must not grow from here on or they would dangle.
    std::map<uint32_t, const TCoursTexte*> parCours;
    for (const TCoursTexte& t : exportes)
        parCours.emplace(t.Cours, &t);
    std::vector<std::string> cours;
    auto ident = [](uint8_t genre, uint32_t r) -> std::string {
        switch (genre) {
        case GenreRessource::Classe: return std::to_string(IdentClasse(r));
        case GenreRessource::Groupe: return std::to_string(groupes::IdentGroupe(r));
        case GenreRessource::Partie: return std::to_string(IdentPartieDeClasse(r));
        default: return {};
        }
    };
    for (uint32_t numero : Index3(TableCours, IndexCours::Matiere)) {
        const auto it = parCours.find(numero);
        if (it == parCours.end() || !XiLireArticle(c, numero))
            continue;
        const TCoursTexte& t = *it->second;
        // One letter for the whole course, groups before classes before parts. A course with a
        // group and a whole class has G on all its lines, that of the class included; a course
        // with none of the three leaves the field empty.
        const char genre = !t.Ressources[GenreRessource::Groupe].empty()   ? 'G'
                           : !t.Ressources[GenreRessource::Classe].empty() ? 'C'
                           : !t.Ressources[GenreRessource::Partie].empty() ? 'P'
                                                                            : 0;
        bool fixe = false;
        const std::string frequence = TexteFrequenceCoursCourant(fixe);
        // Only the exact texts "Q1" and "Q2" give a letter; any other frequency leaves the field
        // empty.
        const std::string f = frequence == "Q1" ? "A" : frequence == "Q2" ? "B" : "";
        XiLireArticle(c, numero);
        const uint32_t place = PlaceCoursCourant();
        const std::string jour = CodeJour(place);
        std::string debut, fin;
        // The remainder gives the place within its day; the test on the number of places avoids a
        // division by zero.
        const std::string horaire =
            infos.NombrePlacesParJour > 0 ? TexteHoraire(GenreHoraireDebut, int(place % uint32_t(infos.NombrePlacesParJour))) : "";
        // Takes characters 0-1 and 3-4 and skips the separator, so an hour such as 08h30 becomes
        // "0830". With a shorter text both times stay empty and the lines are still written.
        if (horaire.size() >= 5) {
            debut = horaire.substr(0, 2) + horaire.substr(3, 2);
            // DureePlace is a fraction of a day: 2 places of 1/48 make 60 minutes. Rounding
            // matters, as the product may fall just under the whole number.
            const int32_t minutes = int32_t(std::lround(c->Duree * infos.DureePlace * 24 * 60));
            fin = AjouterMinutesHHMM(debut, minutes);
            // Comparing texts works because both have four digits. "2330" plus 60 minutes gives
            // "2430", cut to "2400"; an end of exactly "2400" is kept and not reported. This
            // stands outside the teachers' loop, so a course is reported once however many
            // teachers it has.
            if (fin > "2400") {
                fin = "2400";
                if (finCapee)
                    finCapee->push_back(numero);
            }
        }
        // A sorted copy, in the order of the PROFESSEUR section.
        std::vector<uint32_t> profs = t.Ressources[GenreRessource::Professeur];
        std::sort(profs.begin(), profs.end(), [&](uint32_t a, uint32_t b) { return rangProfesseur[a] < rangProfesseur[b]; });
        for (uint32_t prof : profs) {
            // A new precision for each teacher, so that the groups, rooms and subjects of one do
            // not reach the lines of the next. The four calls fill the same object, and only the
            // first is told it is the first.
            PrecisionCoursLocale precision;
            bool premiere = true;
            for (uint8_t part : {PartCours::Groupes, PartCours::Eleves, PartCours::Salles, PartCours::Matieres}) {
                ListerRessourcesPrecisionCours(part, numero, prof, premiere, precision.p, semaines, GenreRessource::Professeur);
                premiere = false;
            }
            XiLireArticle(c, numero);
            const TPrecisionCours& p = precision.p;
            // One subject and one room at most go on a line: the first of each list. The nameless
            // subject leaves the field empty, and it is kept out of the MATIERE section as well.
            const uint32_t matiere = p.Matieres.Nombre ? p.Matieres.Elements[0] : 0;
            const std::string identMatiere = matiere && matiere != MatiereSansNom() ? std::to_string(IdentMatiere(matiere)) : "";
            std::string salle;
            if (const TListeCardinaux& s = p.Ressources.Listes[GenreRessource::Salle]; s.Nombre)
                if (const TSalle* r = LireTxt<TSalle>(TableSalle, s.Elements[0]))
                    salle = TexteTxt(r->Nom);
            const std::string identProf = std::to_string(IdentProfesseur(prof));
            // Fixes the column order of a COURS line. Only the class, group and part vary between
            // the lines of one teacher; the rest is captured.
            auto ligne = [&](const std::string& classe, const std::string& groupe, const std::string& partie) {
                cours.push_back(Champs({classe, f, jour, debut, fin, identProf, groupe, partie, identMatiere, salle,
                                        genre ? std::string(1, genre) : std::string()}));
            };
            const TListeCardinaux& g = p.Ressources.Listes[GenreRessource::Groupe];
            // A group makes one line per component. A group of whole class 3 and of a part 7 of
            // class 4 gives a line with class 3 and the group, then one with class 4, the group
            // and part 7.
            for (uint32_t i = 0; i < g.Nombre; ++i) {
                std::vector<uint32_t> classes, parties;
                ParcourirComposantesDuGroupe(g.Elements[i], [&](const TVisiteRessource& v) {
                    (v.Genre == GenreRessource::Classe ? classes : parties).push_back(v.Ressource);
                    return false;
                }, nullptr);
                for (uint32_t x : classes)
                    ligne(ident(GenreRessource::Classe, x), ident(GenreRessource::Groupe, g.Elements[i]), "");
                for (uint32_t x : parties)
                    ligne(ident(GenreRessource::Classe, ::ClasseDePartie(x)), ident(GenreRessource::Groupe, g.Elements[i]),
                          ident(GenreRessource::Partie, x));
            }
            // Classes and parts that the course takes directly leave the group column empty.
            const TListeCardinaux& cl = p.Ressources.Listes[GenreRessource::Classe];
            for (uint32_t i = 0; i < cl.Nombre; ++i)
                ligne(ident(GenreRessource::Classe, cl.Elements[i]), "", "");
            const TListeCardinaux& pa = p.Ressources.Listes[GenreRessource::Partie];
            for (uint32_t i = 0; i < pa.Nombre; ++i)
                ligne(ident(GenreRessource::Classe, ::ClasseDePartie(pa.Elements[i])), "", ident(GenreRessource::Partie, pa.Elements[i]));
        }
    }
    section("COURS", cours);
    return lignes;
}

// A period that can't be read, 0 included, falls back to the weeks of the whole year. When the
// write fails, Reussi stays false but CoursFinCapee may already be filled.
TResultatExportTexte ExporterFichierTexte(const std::string& fichier, uint32_t periode)
{
    TResultatExportTexte r;
    TypeDomaineHebdomadaire semaines = InfosBase().SemainesAnnee;
    if (const TPeriode* p = LireTxt<TPeriode>(TablePeriode, periode))
        semaines = p->DomainePeriode;
    std::string contenu;
    bool ecrit = false;
    int erreur = 0;
    {
        // The wait window, and the courses' preparation undone and the displays put back, on every way out. An
        // error already passing is the one told: one of the end's own is then dropped.
        const std::shared_ptr<IPatience> patience =
            CreerPatience(TraduireCle("WinExporGenerationBaseCharlemagneEnCours"), QxPOInfinie | QxPOInfoSecondaire);
        // Set only once the preparation has returned, so the end does not undo one that never
        // completed.
        bool prepare = false;
        // Declared after patience and prepare, which it captures by reference, so it is destroyed
        // before them. The local TMasque hides the window even if one of the calls below throws.
        TFinExport fin([&] {
            struct TMasque {
                IPatience& P;
                ~TMasque() { P.Masquer(); }
            } masque{*patience};
            if (prepare) {
                TerminerPreparationCoursPourGEP();
                TerminerPreparationCours();
            }
            ChangerDomaineAffichage();
        });
        patience->Afficher();
        const auto progression = [&](const std::string& cle) { patience->FixerTexteInfoProgression(TraduireCle(cle)); };
        progression("WinExporPreparationDesDonnees");
        // Flags first, then the preparation, then the lines: LignesExportTexte leaves out courses
        // by the flags and by EstCoursPrepare.
        CalculerCoursDansDomainePourPeriode(periode);
        PreparerCoursPourExport(nullptr);
        prepare = true;
        for (const std::string& l : LignesExportTexte(semaines, &r.CoursFinCapee, progression))
            contenu += Utf8VersWindows1252(l) + "\r\n";
        // Cleared so that an older error is not reported as the cause, and copied right after the
        // write, before later calls can change it.
        errno = 0;
        ecrit = EcrireFichierSur(fichier, contenu);
        erreur = errno;
        progression("WinExporExportationFinalisation");
        // Run here rather than left to the destructor, so that an error in the end reaches the
        // caller instead of being dropped.
        fin.Terminer();
    }
    // Messages wait until the block is closed, when the wait window is hidden and the displays are
    // back.
    if (!ecrit) {
        r.Message = TraduireCleFormat("WinExporFichierNonEcrit_SS",
                                      {fichier, erreur ? " (" + TexteErreurSystemeTracee(erreur) + ")" : std::string()});
        AfficherMessage(true, r.Message, TraduireCle("WinExporEcritureImpossible"), true, 0, BoutonsMessage::OK,
                        GenreMessage::Alerte);
        return r;
    }
    // A capped end is only a warning: the file is written and the export counts as a success.
    if (!r.CoursFinCapee.empty())
        AfficherMessage(true, TraduireCleFormat("WinExporCoursApresMinuit_D", {int64_t(r.CoursFinCapee.size())}), "",
                        true, 0, BoutonsMessage::OK, 3);
    r.Reussi = true;
    return r;
}
