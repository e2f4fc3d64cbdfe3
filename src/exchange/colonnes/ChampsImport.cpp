/*
 * Turns the text of import cells into values for a timetable: classes with their parts and groups,
 * week alternation, weighting, day and start slot. Importer hands the text to its base class
 * first, then reads Valeur back to fill the members that hold the decoded result, while Vider
 * returns these to their defaults. The corriger flag decides what an anomaly does: false raises an
 * exception with a translated message, true keeps a cut or default value. Cells of structures that
 * are too long or whose braces or chevrons do not match are refused in both modes. Week size, open
 * days and slot times come from InfosBase, so these settings must be there before the fields are
 * built or used.
 */
#include "exchange/colonnes/ChampsImport.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "framework/base/ChaineUnicode.h"
#include "framework/base/Exception.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/records/JoursOuvres.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

// Named, not anonymous: the batches of the build join the files of a folder.
namespace champs_import {

// Where a group's content stood in the cell, between its braces.
constexpr std::string_view Marqueur = "#&_&#";

// Compares what PremiersCaracteres keeps with the whole: a shorter prefix means something was cut.
// The limit n is thus in the unit of PremiersCaracteres, the same one that later shortens the
// names, so test and cut agree.
bool PlusLongQue(std::string_view texte, size_t n)
{
    return PremiersCaracteres(texte, n).size() < texte.size();
}

// Each separator character cuts, empty items kept.
std::vector<std::string> Decouper(std::string_view texte, char separateur)
{
    // The result has at least one item: with ',' "a,,b" gives "a", "" and "b", and an empty text
    // gives one empty item.
    std::vector<std::string> items;
    size_t debut = 0;
    for (;;) {
        const size_t fin = texte.find(separateur, debut);
        items.emplace_back(texte.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
        if (fin == std::string_view::npos)
            return items;
        debut = fin + 1;
    }
}

// The whole text as an integer; 0 when it is not one.
int32_t Entier(std::string_view texte)
{
    int32_t valeur = 0;
    // from_chars takes neither leading blanks nor a plus sign and reports overflow, so " 12",
    // "+12", "12a" and a number beyond 32 bits all give 0. Callers rely on 0 being outside their
    // accepted range.
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    return erreur == std::errc() && fin == texte.data() + texte.size() ? valeur : 0;
}

// "." and "," both stand for the decimal separator; spaces around are allowed.
bool Nombre(std::string_view texte, double& valeur)
{
    std::string t(SansBlancsDeBord(texte));
    for (char& c : t)
        if (c == ',')
            c = '.';
    // from_chars refuses a leading plus sign, so it is taken off first.
    if (!t.empty() && t.front() == '+')
        t.erase(0, 1);
    // The fixed format leaves an exponent unread, so "1e3" fails the end test below, as does
    // "1.234,5", whose second separator stops the reading. The result may already hold a partial
    // number when false is returned: use it only on true.
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), valeur, std::chars_format::fixed);
    return !t.empty() && erreur == std::errc() && fin == t.data() + t.size() && std::isfinite(valeur);
}

// Chevrons of an item open and close in turn, never inside one another.
bool ChevronsEquilibres(std::string_view item)
{
    // One flag is enough because nesting is forbidden: "<3A><GR>G1" passes, "<3A<GR>>" fails at
    // the second opening and "3A>" at a closing without opening.
    bool ouvert = false;
    for (char c : item) {
        if (c == '<') {
            if (ouvert)
                return false;
            ouvert = true;
        } else if (c == '>') {
            if (!ouvert)
                return false;
            ouvert = false;
        }
    }
    return !ouvert;
}

// Status 4 refuses the line, whatever the corriger flag says. The message quotes at most 80
// characters of the cell, so that a huge cell does not flood the report.
[[noreturn]] void RefuserCellule(std::string_view cle, std::string_view cellule, uint8_t formes)
{
    throw EExceptionImportExportStructure(4, TraduireCleFormat(cle, {PremiersCaracteres(cellule, 80)}), formes);
}

// State shared by the items of one cell. Names that are too long do not stop the reading: their
// messages pile up here and Importer raises them together. Cellule is a view, so the text it
// points to must outlive this object and stay unchanged.
struct Lecture {
    const TChampStructures& Champ;
    bool Corriger;
    std::string_view Cellule;
    std::vector<std::string> Messages;

    void Signaler(const char* cle, const std::string& nom, size_t maximum)
    {
        // Nothing is recorded when correcting, so an empty Messages is also what lets a corrected
        // cell through without an exception.
        if (!Corriger)
            Messages.push_back(TraduireCleFormat(cle, {nom, static_cast<int32_t>(maximum)}));
    }

    // A class or a part.
    std::unique_ptr<TStructure> LireClasseOuPartie(std::string_view item)
    {
        if (Champ.FormesAcceptees & FormesStructures::Parties) {
            if (!ChevronsEquilibres(item))
                RefuserCellule("WinImportationEnColonnesDataStructureChevrons", Cellule, Champ.FormesAcceptees);
            // A part is written <class><partition>name, and cutting at '>' gives exactly three
            // pieces: "<3A><GR>G1" becomes "<3A", "<GR" and "G1". The first two must still begin
            // with '<' and hold at least one more character. Balanced text of another shape falls
            // through and is read as a class name.
            const std::vector<std::string> parties = Decouper(item, '>');
            if (parties.size() == 3) {
                const std::string_view classe = SansBlancsDeBord(parties[0]);
                const std::string_view partition = SansBlancsDeBord(parties[1]);
                const std::string_view nom = SansBlancsDeBord(parties[2]);
                if (classe.size() >= 2 && classe.front() == '<' && partition.size() >= 2 && partition.front() == '<' &&
                    !nom.empty()) {
                    auto partie = std::make_unique<TPartieStructure>();
                    partie->Classe = std::string(classe.substr(1));
                    partie->Partition = std::string(partition.substr(1));
                    partie->Nom = std::string(nom);
                    // The class name is reported but not shortened, as for a class alone; the
                    // partition and part names below are cut.
                    if (PlusLongQue(partie->Classe, TChampStructures::LongueurMaxNom))
                        Signaler("WinImportationEnColonnesDataNomClasseTropLong", partie->Classe,
                                 TChampStructures::LongueurMaxNom);
                    if (PlusLongQue(partie->Partition, TChampStructures::LongueurMaxPartition)) {
                        Signaler("WinImportationEnColonnesDataNomPartitionTropLong", partie->Partition,
                                 TChampStructures::LongueurMaxPartition);
                        partie->Partition = PremiersCaracteres(partie->Partition, TChampStructures::LongueurMaxPartition);
                    }
                    if (PlusLongQue(partie->Nom, TChampStructures::LongueurMaxNom)) {
                        Signaler("WinImportationEnColonnesDataNomPartieTropLong", partie->Nom,
                                 TChampStructures::LongueurMaxNom);
                        partie->Nom = PremiersCaracteres(partie->Nom, TChampStructures::LongueurMaxNom);
                    }
                    return partie;
                }
            }
        }
        // An empty item also ends here and gives a class with an empty name, so "3A,,3B" cut at
        // ',' yields three structures.
        auto classe = std::make_unique<TClasseStructure>();
        classe->Nom = std::string(SansBlancsDeBord(item));
        // Kept whole: the class resolver cuts it.
        if (PlusLongQue(classe->Nom, TChampStructures::LongueurMaxNom))
            Signaler("WinImportationEnColonnesDataNomClasseTropLong", classe->Nom, TChampStructures::LongueurMaxNom);
        return classe;
    }
};

// Takes the groups out of the text: each content goes to `contenus` and the marker stands for it.
void ExtraireGroupes(std::string& texte, char separateur, std::vector<std::string>& contenus)
{
    // With ',' as separator, "G{3A,3B},4A" becomes "G{#&_&#},4A" and "3A,3B" goes to the contents.
    // The contents are in the order of the markers, which the caller needs to pair them again.
    size_t depart = 0;
    for (;;) {
        const size_t ouvrante = texte.find('{', depart);
        if (ouvrante == std::string::npos)
            return;
        size_t fermante = std::string::npos;
        for (size_t j = texte.find('}', ouvrante + 1); j != std::string::npos; j = texte.find('}', j + 1)) {
            // A brace closes the group only when a separator or the end of the text follows the
            // run of braces and spaces. The last brace of the run is taken, so "G{A{B}}" keeps
            // "A{B}" as content and the caller can see the inner braces and refuse them.
            size_t derniere = j;
            size_t k = j + 1;
            while (k < texte.size() && (texte[k] == ' ' || texte[k] == '}')) {
                if (texte[k] == '}')
                    derniere = k;
                ++k;
            }
            if (k == texte.size()) {
                if (derniere == texte.size() - 1)
                    fermante = derniere;
                break;
            }
            if (texte[k] == separateur) {
                fermante = derniere;
                break;
            }
        }
        // The opening brace stays in the text, where the caller finds it and refuses the cell.
        if (fermante == std::string::npos)
            return;
        contenus.push_back(texte.substr(ouvrante + 1, fermante - ouvrante - 1));
        texte.replace(ouvrante + 1, fermante - ouvrante - 1, Marqueur);
        // Goes on after the closing brace that follows the marker, so text already replaced is not
        // searched again.
        depart = ouvrante + 1 + Marqueur.size() + 1;
    }
}

} // namespace champs_import
namespace chi = champs_import;

// Number of the place that means "not placed". Day offsets count from 0, and the number of places
// in a week serves as the value beyond them.
int32_t PlaceNonPlacee()
{
    return InfosBase().NombrePlacesParSemaine;
}

// ---- TChampStructures

TChampStructures::TChampStructures(std::string nom, std::string libelle, std::string titre, bool obligatoire)
    : TChampStdString(std::move(nom), std::move(libelle), std::move(titre), obligatoire)
{
    SupprimerEspaces = true;
}

void TChampStructures::Vider()
{
    TChampStdString::Vider();
    Structures.clear();
}

void TChampStructures::Importer(std::string_view texte, bool corriger)
{
    // Cleared before anything can throw, so a refused cell does not leave the structures of the
    // line before.
    Structures.clear();
    if (PlusLongQue(texte, LongueurMaxCellule))
        chi::RefuserCellule("WinImportationEnColonnesDataStructureTropLongue", texte, FormesAcceptees);
    TChampStdString::Importer(texte, corriger);
    // An empty cell, where allowed, names nothing (not one class without name).
    if (SansBlancsDeBord(Valeur).empty())
        return;
    std::string reste = Valeur;
    std::vector<std::string> contenus;
    const bool groupes = (FormesAcceptees & FormesStructures::Groupes) != 0;
    if (groupes) {
        // Must come before the cut into items: the separator is also used between the members of a
        // group, and "G{3A,3B}" would otherwise split in two.
        chi::ExtraireGroupes(reste, Separateur, contenus);
        // A brace left over did not close; one inside a group would make a group of groups.
        std::string horsGroupes = reste;
        const std::string groupe = "{" + std::string(chi::Marqueur) + "}";
        // The search resumes at the same position because the erase brings the following text
        // there. Once the marked groups are gone from this copy, a remaining brace has no partner.
        for (size_t p = horsGroupes.find(groupe); p != std::string::npos; p = horsGroupes.find(groupe, p))
            horsGroupes.erase(p, groupe.size());
        bool equilibre = horsGroupes.find_first_of("{}") == std::string::npos;
        if (equilibre)
            for (const std::string& contenu : contenus)
                if (contenu.find_first_of("{}") != std::string::npos)
                    equilibre = false;
        if (!equilibre)
            chi::RefuserCellule("WinImportationEnColonnesDataStructureAccolades", Valeur, FormesAcceptees);
    }
    chi::Lecture lecture{*this, corriger, Valeur, {}};
    // With UneSeule the separator is ordinary text outside a group: "3A,3B" stays one item. The
    // members inside a group are still cut.
    std::vector<std::string> items = UneSeule ? std::vector<std::string>{reste} : chi::Decouper(reste, Separateur);
    if (items.size() > NombreMaxStructures)
        chi::RefuserCellule("WinImportationEnColonnesDataStructureTropLongue", Valeur, FormesAcceptees);
    size_t prochainContenu = 0;
    for (const std::string& item : items) {
        // Items and contents advance together: the first item with a marker takes the first
        // content, the next one the second. The group's name is what stands before its brace.
        if (groupes && prochainContenu < contenus.size() && item.find(chi::Marqueur) != std::string::npos) {
            auto groupe = std::make_unique<TGroupeStructure>();
            groupe->Nom = std::string(SansBlancsDeBord(std::string_view(item).substr(0, item.find('{'))));
            if (chi::PlusLongQue(groupe->Nom, LongueurMaxNom)) {
                lecture.Signaler("WinImportationEnColonnesDataNomGroupeTropLong", groupe->Nom, LongueurMaxNom);
                groupe->Nom = PremiersCaracteres(groupe->Nom, LongueurMaxNom);
            }
            const std::vector<std::string> membres = chi::Decouper(contenus[prochainContenu++], Separateur);
            if (items.size() + membres.size() > NombreMaxStructures)
                chi::RefuserCellule("WinImportationEnColonnesDataStructureTropLongue", Valeur, FormesAcceptees);
            for (const std::string& membre : membres)
                groupe->Membres.push_back(lecture.LireClasseOuPartie(membre));
            Structures.push_back(std::move(groupe));
        } else {
            Structures.push_back(lecture.LireClasseOuPartie(item));
        }
    }
    // Reached with messages only when corriger is false. They are joined one per line, then
    // followed by a reminder of the forms this field accepts.
    if (lecture.Messages.empty())
        return;
    std::string message;
    for (const std::string& m : lecture.Messages)
        message += (message.empty() ? "" : "\r\n") + m;
    message += "\r\n\r\n" + TraduireCle("WinImportationEnColonnesDataImportSpecStructure");
    if (FormesAcceptees & FormesStructures::Classes)
        message += "\r\n- " + TraduireCle("WinImportationEnColonnesDataImportSpecNomClasse");
    if (FormesAcceptees & FormesStructures::Parties)
        message += "\r\n- " + TraduireCle("WinImportationEnColonnesDataImportSpecNomPartieDivision");
    if (FormesAcceptees & FormesStructures::Groupes)
        message += "\r\n- " + TraduireCle("WinImportationEnColonnesDataImportSpecNomGroupe");
    // Status 1 marks a value accepted once corrected: Structures is already complete here, with
    // the names that had to be cut in their short form.
    throw EExceptionImportExportStructure(1, message, FormesAcceptees);
}

// ---- TChampTexteSansEspaces, TChampAlternance

TChampTexteSansEspaces::TChampTexteSansEspaces(std::string nom, std::string libelle, std::string titre,
                                               bool obligatoire)
    : TChampStdString(std::move(nom), std::move(libelle), std::move(titre), obligatoire)
{
    SupprimerEspaces = true;
    VideAutorise = false;
}

// The default is code "H" over all the weeks of the year, read again at each call.
void TChampAlternance::Vider()
{
    TChampStdString::Vider();
    Code = "H";
    NombreSemaines = NombreSemainesAnnee();
}

void TChampAlternance::Importer(std::string_view texte, bool corriger)
{
    TChampStdString::Importer(texte, corriger);
    // An empty value leaves Code and NombreSemaines untouched, so they hold the defaults only if
    // Vider ran before.
    if (Valeur.empty())
        return;
    const int32_t n = NombreSemainesAnnee();
    const std::string_view t = Valeur;
    bool acceptable = false;
    const size_t ouvrante = t.find('(');
    if (ouvrante == std::string_view::npos) {
        Code = Valeur;
        // Without parenthesis the whole text is the code, and a number in it also gives the weeks.
        // In a year of 44 weeks, "12" gives 12 weeks, while "H" reads as 0 and "60" is out of
        // range, so both give 44.
        NombreSemaines = chi::Entier(t);
        if (NombreSemaines < 1 || NombreSemaines > n)
            NombreSemaines = n;
        acceptable = true;
    } else {
        Code = std::string(t.substr(0, ouvrante));
        const std::string_view reste = t.substr(ouvrante + 1);
        const size_t barre = reste.find('/');
        const size_t fermante = reste.find(')');
        NombreSemaines = chi::Entier(reste.substr(0, barre));
        if (barre != std::string_view::npos && fermante != std::string_view::npos && barre < fermante) {
            const int32_t total = chi::Entier(reste.substr(barre + 1, fermante - barre - 1));
            // The total must equal the weeks of the year and the closing parenthesis must end the
            // text. In a year of 44 weeks "Q1(22/44)" gives code "Q1" and 22 weeks, but
            // "Q1(22/40)" and "Q1(22/44)x" are not acceptable.
            acceptable = total == n && NombreSemaines >= 1 && NombreSemaines <= n && fermante == reste.size() - 1;
        }
    }
    // The limit of three characters holds for both forms of the text.
    acceptable = acceptable && !chi::PlusLongQue(Code, 3);
    if (!acceptable && !corriger)
        throw EExceptionImportExportAlternance(
            TraduireCleFormat("WinImportationEnColonnesDataAlternance", {Valeur, n}));
}

// ---- TChampPonderation

void TChampPonderation::Vider()
{
    TChampStdString::Vider();
    Numerateur = 1;
    Denominateur = 1;
}

void TChampPonderation::Importer(std::string_view texte, bool corriger)
{
    TChampStdString::Importer(texte, corriger);
    if (Valeur.empty())
        return;
    const std::string_view t = Valeur;
    const size_t barre = t.find('/');
    // Read into locals, so a text that fails halfway does not leave a numerator from one cell
    // beside a denominator from another.
    double numerateur = 0;
    double denominateur = 1;
    bool acceptable;
    if (barre != std::string_view::npos) {
        // Only the first bar cuts: "1/2" gives 1 and 2, while "1/2/3" fails because "2/3" is not a
        // number. A zero denominator is refused here, before the fraction can reach a division.
        acceptable = chi::Nombre(t.substr(0, barre), numerateur) && chi::Nombre(t.substr(barre + 1), denominateur) &&
                     denominateur != 0;
        numerateur = std::fabs(numerateur);
        denominateur = std::fabs(denominateur);
    } else {
        acceptable = chi::Nombre(t, numerateur);
    }
    if (acceptable) {
        Numerateur = numerateur;
        Denominateur = denominateur;
        return;
    }
    if (!corriger)
        throw EExceptionImportExportPonderation(
            TraduireCleFormat("WinImportationEnColonnesDataPonderation", {Valeur, NombreSemainesAnnee()}));
    // When correcting, an unreadable weighting becomes the neutral 1/1, as after Vider.
    Numerateur = 1;
    Denominateur = 1;
}

// ---- TChampJourOuvres

TChampJourOuvres::TChampJourOuvres(std::string nom, std::string libelle, std::string titre, bool obligatoire)
    : TChampEnumString(std::move(nom), std::move(libelle), std::move(titre), obligatoire)
{
    VideAutorise = false;
    ValeurParDefaut = TraduireCle("WinExportNonPlace");
    // The day names and offsets are fixed at construction: a field built before a change of these
    // settings keeps the old ones.
    const TypeInfosBase& infos = InfosBase();
    AjouterValeur(ValeurParDefaut, infos.NombrePlacesParSemaine);
    int32_t premiere = 0;
    // The offset advances on open days only, as closed days take no places. With 10 places a day
    // and ranks 0, 1 and 3 open, they start at 0, 10 and 20.
    for (int32_t j = 0; j < 7; ++j)
        if (infos.JoursOuvres[size_t(j)]) {
            AjouterValeur(NomJourDeRang(j, true), premiere);
            premiere += infos.NombrePlacesParJour;
        }
}

void TChampJourOuvres::Vider()
{
    TChampEnumString::Vider();
    Decalage = PlaceNonPlacee();
}

void TChampJourOuvres::Importer(std::string_view texte, bool corriger)
{
    TChampEnumString::Importer(texte, corriger);
    // Accepte is asked first, so that a text outside the list gives no place instead of a lookup
    // that has no answer.
    Decalage = Accepte(Valeur) ? ValeurAssociee(Valeur) : PlaceNonPlacee();
}

// ---- TChampHeureCours

TChampHeureCours::TChampHeureCours(std::string nom, std::string libelle, std::string titre, bool obligatoire)
    : TChampStringDuree(std::move(nom), std::move(libelle), std::move(titre), obligatoire)
{
    // Infinity stands for "not placed", since it cannot be confused with a real hour. The
    // translated label is registered as a name for it, so that a cell can say it in words.
    ValeurParDefaut = TypeDuree{std::numeric_limits<double>::infinity()};
    AjouterDureeNommee(TraduireCle("WinExportNonPlace"), ValeurParDefaut);
}

void TChampHeureCours::Vider()
{
    TChampStringDuree::Vider();
    Creneau = PlaceNonPlacee();
}

void TChampHeureCours::Importer(std::string_view texte, bool corriger)
{
    // Set before the reading, so every exit without a matching slot, exceptions included, leaves
    // the course unplaced.
    Creneau = PlaceNonPlacee();
    try {
        TChampStringDuree::Importer(texte, corriger);
    } catch (const EConvertError&) {
        // A side of the hour letter without digits ("h08", "8h"): an unknown hour, no place when correcting.
        Valeur = ValeurParDefaut;
        if (!corriger)
            throw EExceptionImportExportHeureCours(TraduireCleFormat("WinImportationEnColonnesDataHeureIncorrecte",
                                                                     {std::string(SansBlancsDeBord(texte))}));
        return;
    }
    // Infinity is close to no slot: without this return a cell that says "not placed" would be
    // refused below.
    if (DureeInfinie(Valeur))
        return;
    const TypeInfosBase& infos = InfosBase();
    // A hair over half a step, so that a start read from minutes is not lost to rounding.
    const double demiPas = infos.DureePlace / 2 + 1e-9;
    // The first slot within half a step wins. With steps of 30 and starts at 480 and 510, 490 goes
    // to 480, and 495, halfway, also does as the earlier slot is tried first. A start of 0 is
    // passed over and never matches.
    for (int32_t creneau = 0; creneau <= infos.DernierePlaceJour; ++creneau) {
        const double debut = ValeurHoraire(GenreHoraireDebut, creneau);
        if (debut != 0 && std::fabs(debut - Valeur.Valeur) <= demiPas) {
            Creneau = creneau;
            return;
        }
    }
    // When correcting, an hour that matches no slot raises nothing and Creneau stays at the
    // unplaced value set at the top.
    if (!corriger)
        throw EExceptionImportExportHeureCours(
            TraduireCleFormat("WinImportationEnColonnesDataHeureIncorrecte", {std::string(SansBlancsDeBord(texte))}));
}
