/*
 * Prints the councils of the current session as a list, a table of presidents against time slots,
 * or convocations. Free functions turn the council records into vectors of finished rows, padded
 * to the page capacity where a page must break, so breaks are settled before drawing starts. The
 * window keeps the options, and PreparerLignes picks the builder and stores its rows.
 * DefinirColonnes then declares the columns, and for the table it needs the data and widths
 * PreparerLignes left. The drawing methods read the row numbered FLigneCourante, counted from 1.
 * The builders work through the tables' current records and put those positions back afterwards.
 */
#include "councils/ui/FicImpConseilsListeSessionEtConseil.h"

#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/QxSkinTransfert.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "councils/WinAutreParticipantConseil.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinConvocationConseil.h"
#include "councils/WinEleveConseil.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinPresidentConseil.h"
#include "councils/WinSessionConseil.h"
#include "councils/ui/AffichageListeConseils.h"
#include "councils/ui/WinImpConseilsListeSessionEtConseil.h"
#include "courses/CellulesCours.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Octets.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/ControlesImpressionSansEvenement.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace fic_imp_conseils {

// Built on the first call and handed out by reference afterwards, so the loops over courses and
// resources share one domain instead of building it for each query.
const TypeDomaineHebdomadaire& Annee()
{
    static const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Toutes();
    return annee;
}

// The records a print walks over, put back when it ends.
struct TCurseurs {
    // One guard per table whose current record the builders may move. A builder declares a
    // TCurseurs before its first read, and the destructors put the positions back on whichever
    // return is taken. The tables of parents and other participants are not covered here:
    // ConstruireConvocations guards them itself.
    XiPositionGuard Conseil{cadre::Handle(TableConseilDeClasse)};
    XiPositionGuard Cours{cadre::Handle(TableCours)};
    XiPositionGuard Session{cadre::Handle(TableSessionConseil)};
    XiPositionGuard President{cadre::Handle(TablePresidentConseil)};
    XiPositionGuard Classe{cadre::Handle(TableClasse)};
    XiPositionGuard Professeur{cadre::Handle(TableProfesseur)};
    XiPositionGuard Relation{cadre::Handle(TableRelationCoursRessource)};
};

std::string Cle(const char* cle) { return TraduireCle(cle); }

// The limit belongs to the caller: 16 for the classes of a list row, 6 for the hour of a table
// slot, 36 for a president's heading, 50 for the other texts cut here.
std::string Coupe(const std::string& texte, size_t n) { return octets::Utf8Prefix(texte, n); }

// Takes no course number: the text is that of the current course, so LireConseilComplet has to
// have succeeded for the wanted council just before.
std::string TexteClasses()
{
    uint8_t genres = 0;
    std::string texte;
    TexteRessourcesDuCours(genres, "", Annee(), texte);
    return texte;
}

// The council's date, 0 when its course is not placed.
double DateConseilCourant()
{
    // Both the council and its course must be the current records. A course in a state other than
    // Impose, ToujoursPose or Pose gives 0 before its Place is looked at; the table leaves out
    // such councils on that 0.
    const TCours* c = TableCoursCourante();
    if (c == nullptr || (c->Etat != EtatCours::Impose && c->Etat != EtatCours::ToujoursPose && c->Etat != EtatCours::Pose))
        return 0;
    // Place counts slots from the start of the session, DureeParJour of them to a day, so the
    // whole quotient is the number of days to move on. With 20 slots a day, place 47 gives 47 / 20
    // = 2. A DureeParJour of 0 or less gives day 0 instead of a division by zero.
    const TSessionConseil s = ValeursSessionConseil(ConseilsDeClasse::Courant()->Session);
    const int32_t jour = s.DureeParJour > 0 ? int32_t(c->Place / uint32_t(s.DureeParJour)) : 0;
    // Day 0 is DateDebut itself, returned without going through the working days; from day 1 on,
    // AvancerJoursOuvres does the counting.
    return jour == 0 ? s.DateDebut : AvancerJoursOuvres(jour, JoursOuvresDeBase(-1), s.DateDebut);
}

// Record 0 means a council without president: the answer is then an empty text, with no lookup.
std::string NomPresident(uint32_t president)
{
    return president != 0 ? NomDePresidentConseil(president) : std::string();
}

// The teachers of the course by record number, without duplicates. std::unique removes just
// neighbouring equals, so the sort has to come first: 7, 3, 7 becomes 3, 7, 7, then 3, 7. With a
// duplicate left in, the list per teacher would show the council twice to the same person.
// ConstruireConvocations sorts the result again for its own order.
std::vector<uint32_t> ProfesseursDuCours(uint32_t cours)
{
    std::vector<uint32_t> v = RessourcesDeGenreDuCours(cours, GenreRessource::Professeur, Annee());
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// Adds default rows up to the next multiple of the capacity, so that whatever follows opens a
// page. With a capacity of 10, 23 rows become 30, 20 stay 20, and an empty vector stays empty.
template <class T>
void CompleterPage(std::vector<T>& lignes, uint32_t capacite)
{
    // A zero capacity would make the modulo below undefined.
    if (capacite == 0)
        return;
    while (lignes.size() % capacite != 0)
        lignes.emplace_back();
}

} // namespace fic_imp_conseils
namespace ficsc = fic_imp_conseils;

// Extracted councils come first, then the others, each part by ascending ValeurTri.
// ConseilsImprimes relies on this when it keeps the extraction by cutting the end of the vector,
// so the two must change together.
std::vector<uint32_t> ConseilsDeSessionParRang()
{
    std::vector<uint32_t> conseils = ConseilsDeSession(SessionConseilCourante());
    struct TCle {
        bool Extrait;
        uint32_t Tri;
    };
    // The sort keys are read once per council up front, which leaves the comparison below free of
    // table access.
    std::map<uint32_t, TCle> cles;
    for (const uint32_t c : conseils) {
        const TConseilDeClasse v = cadre::SurArticle(TableConseilDeClasse, c, TConseilDeClasse{},
                                                     [](void* a) { return *static_cast<const TConseilDeClasse*>(a); });
        cles[c] = {v.EstExtrait != 0, v.ValeurTri};
    }
    // Stable, so councils with equal keys keep the order ConseilsDeSession gave them. For example,
    // an unextracted council of key 1 and extracted ones of keys 9 and 4 come out as 4, 9, 1.
    std::stable_sort(conseils.begin(), conseils.end(), [&](uint32_t a, uint32_t b) {
        const TCle &ca = cles[a], &cb = cles[b];
        if (ca.Extrait != cb.Extrait)
            return ca.Extrait;
        return ca.Tri < cb.Tri;
    });
    return conseils;
}

// `choix` is 0 for the selection, 1 for the extraction, and any other value for the whole session;
// PreparerLignes derives it from the print window.
std::vector<uint32_t> ConseilsImprimes(int32_t choix, const std::vector<uint32_t>& selection)
{
    std::vector<uint32_t> rangs = ConseilsDeSessionParRang();
    if (choix == 0) {
        // The ranked list is filtered rather than `selection` returned as it is: the print keeps
        // the rank order, and a selected record that is not in the session drops out.
        std::erase_if(rangs, [&](uint32_t c) { return std::find(selection.begin(), selection.end(), c) == selection.end(); });
        return rangs;
    }
    // The extracted councils lead the vector, so cutting it to their number leaves just them. The
    // minimum keeps resize from lengthening the vector with zero records if the count were the
    // larger.
    if (choix == 1)
        rangs.resize(std::min<size_t>(rangs.size(), NombreConseilsExtraitsDeSession(SessionConseilCourante())));
    return rangs;
}

// Chooses the longest date format that fits the printed column, going from the user's format to
// shorter ones. The column width times `echelle` must be in the unit `mesure` returns, which is
// tenths of a millimetre when PreparerLignes calls.
std::string FormatDateAjuste(const std::string& nomColonne, double date, const TOptionsImpConseils& o,
                             const TMesureTexteConseils& mesure, double echelle)
{
    // The second part starts with a space to separate it from the day name. Without a day name
    // that space leads the format and is removed: " dd/mm/yy" becomes "dd/mm/yy".
    std::string format = std::string(o.DateAvecLibelleDuJour ? "dddd" : "") + (o.DateChiffree ? " dd/mm/yy" : " dd mmmm yy");
    if (format.front() == ' ')
        format.erase(0, 1);
    // The name is compared again because the index alone does not prove that the column was found.
    // With a column that is not printed or not available, or without a measuring function, there
    // is nothing to fit and the full format stands.
    const TInfosColonneConseil& c = ColonnesImpressionConseils()[IndiceColonneConseil(nomColonne)];
    if (c.Nom != nomColonne || !c.Imprimee || !c.Disponible || !mesure)
        return format;
    // The number of shorter forms to fall back on: none for figures without day name, one for
    // figures with it or for letters without it, two for letters with it. It must agree with the
    // entries filled in `suivants`, because a null entry assigned to the string would be
    // undefined.
    const int32_t essais = (o.DateChiffree ? 0 : 1) + (o.DateAvecLibelleDuJour ? 1 : 0);
    const char* suivants[2] = {nullptr, nullptr};
    if (o.DateChiffree)
        suivants[0] = "ddd dd/mm/yy";
    else if (!o.DateAvecLibelleDuJour)
        suivants[0] = "dd mmm yy";
    else {
        suivants[0] = "ddd dd mmmm yy";
        suivants[1] = "ddd dd mmm yy";
    }
    const double largeur = std::round(c.Largeur * echelle);
    // The sample is framed by an X on each side as a margin and must be strictly narrower than the
    // column. The last form is returned unmeasured, as nothing shorter follows. In letters with
    // the day name: "dddd dd mmmm yy" is tried, then "ddd dd mmmm yy", and if neither fits the
    // answer is "ddd dd mmm yy".
    for (int32_t essai = 0; essai < essais; ++essai) {
        if (largeur > mesure("X" + FormatDateTime(format, date) + "X"))
            return format;
        format = suivants[essai];
    }
    return format;
}

// ---- The list ----

const std::string& TexteLigneListeConseil(const TLigneListeConseil& l, size_t colonne)
{
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call. The state and colour columns end up here: DessinerListe draws them as a picture and a
    // fill, not as text.
    static const std::string vide;
    switch (colonne) {
    case ColonneConseil::Classe: return l.Classes;
    case ColonneConseil::Date: return l.Date;
    case ColonneConseil::Heure: return l.Heure;
    case ColonneConseil::Duree: return l.Duree;
    case ColonneConseil::Cloture: return l.Cloture;
    case ColonneConseil::President: return l.President;
    case ColonneConseil::Salle: return l.Salles;
    case ColonneConseil::ProfPrincipal: return l.ProfPrincipal;
    default: return vide;
    }
}

// Works in two passes: the first decides whether councils take one row or two, the second writes
// the rows. `capacite` matters just for the lists per teacher, each of which is padded to whole
// pages.
std::vector<TLigneListeConseil> ConstruireListeConseils(const std::vector<uint32_t>& conseils,
                                                        const TOptionsImpConseils& o, uint32_t capacite,
                                                        const TMesureTexteConseils& mesure, double echelle)
{
    namespace G = GenreLigneConseil;
    ficsc::TCurseurs curseurs;
    std::vector<TLigneListeConseil> lignes;
    // Becomes 2 as soon as one printed council has a class with a second ProfPrincipal. The choice
    // holds for the whole list, so that the councils have the same height: with 2, a council
    // without a second name still gets its second row.
    int32_t principaux = 0;
    for (const uint32_t conseil : conseils) {
        if (!LireConseilComplet(conseil))
            continue;
        const uint32_t classe = ClasseDuConseilCourant();
        if (classe != 0 && !NomProfPrincipal2Classe(classe, 5).empty()) {
            principaux = 2;
            // No later council can change the answer any more.
            break;
        }
        if (classe != 0 && !NomProfPrincipalClasse(classe, 5).empty())
            principaux = 1;
    }
    // Writes the one or two rows of a council, under the teacher given, 0 outside the lists per
    // teacher. A council that cannot be read gives no row.
    const auto ajouter = [&](uint32_t conseil, uint32_t professeur) {
        if (!LireConseilComplet(conseil))
            return;
        // Both records are copied, so the fields used further down do not depend on where the
        // tables stand after the text lookups in between.
        const TConseilDeClasse c = *ConseilsDeClasse::Courant();
        const TCours cours = *TableCoursCourante();
        const uint32_t classe = ClasseDuConseilCourant();
        TLigneListeConseil l;
        l.Professeur = professeur;
        l.Genre = principaux == 2 ? G::Premiere : G::Seule;
        l.Remplie = true;
        l.Couleur = c.CouleurConseil;
        l.Classes = ficsc::Coupe(ficsc::TexteClasses(), 16);
        l.Etat = cours.Etat;
        const double date = ficsc::DateConseilCourant();
        // FormatDateAjuste merely picks the format; the text comes from TexteDateConseilCourant.
        // The 0 of an unplaced council therefore serves for measuring and is not what gets
        // printed.
        l.Date = ficsc::Coupe(TexteDateConseilCourant(FormatDateAjuste("ColListeConseilDate", date, o, mesure, echelle)), 50);
        // Without a closing date the cell stays empty; a formatted 0 would show a date that nobody
        // entered.
        if (c.ClotureNotes > 0)
            l.Cloture = ficsc::Coupe(
                FormatDateTime(FormatDateAjuste("ColListeConseilCloture", c.ClotureNotes, o, mesure, echelle), c.ClotureNotes), 50);
        l.Heure = ficsc::Coupe(TexteHeureDebutConseilCourant(), 50);
        l.Duree = ficsc::Coupe(TexteDureeConseilCourant(), 50);
        l.President = ficsc::Coupe(ficsc::NomPresident(cours.PresidentConseil), 50);
        l.Salles = ficsc::Coupe(TexteSallesConseilCourant(), 50);
        l.ProfPrincipal = classe != 0 ? ficsc::Coupe(NomProfPrincipalClasse(classe, 5), 50) : std::string();
        lignes.push_back(l);
        // The second row carries just the second name, plus the state and colour. Its other texts
        // stay empty because DessinerListe draws those cells once, from the first row, over the
        // height of both.
        if (principaux == 2) {
            TLigneListeConseil s;
            s.Professeur = professeur;
            s.Genre = G::Seconde;
            s.Remplie = true;
            s.Couleur = c.CouleurConseil;
            s.Etat = cours.Etat;
            s.ProfPrincipal = classe != 0 ? ficsc::Coupe(NomProfPrincipal2Classe(classe, 5), 50) : std::string();
            lignes.push_back(s);
        }
    };
    // A single list runs on from page to page in the order of `conseils`, so it needs no filling.
    if (!o.UneListeParProf) {
        for (const uint32_t conseil : conseils)
            ajouter(conseil, 0);
        return lignes;
    }
    // A council goes under each of its teachers, and one whose course has no teacher appears in no
    // list. The map makes the lists follow the teachers' record numbers; inside a list the order
    // of `conseils` is kept.
    std::map<uint32_t, std::vector<uint32_t>> parProfesseur;
    for (const uint32_t conseil : conseils)
        for (const uint32_t p : ficsc::ProfesseursDuCours(CoursDeConseil(conseil)))
            parProfesseur[p].push_back(conseil);
    for (const auto& [professeur, siens] : parProfesseur) {
        for (const uint32_t conseil : siens)
            ajouter(conseil, professeur);
        // The next teacher must open a page, since the fixed rows at the top of a page show a
        // single name. With a capacity of 10, a list of 12 rows is filled to 20; the fillers do
        // not have Remplie set and are not drawn.
        ficsc::CompleterPage(lignes, capacite);
    }
    return lignes;
}

// ---- The table ----

struct TCreneauConseils {
    // Day number from DateConseilCourant, above 0 because unplaced councils do not get in.
    // Together with Place it is also the slot's key in the map that sorts the slots.
    double Date = 0;
    uint32_t Place = 0;
    std::string Heure;
    // The pieces of each president there (0: the councils without president), by course.
    std::map<uint32_t, std::vector<std::pair<uint32_t, std::string>>> Morceaux;
};

// What the table shows, whatever the page size: PreparerTableauConseils can lay it out again at
// several line heights without going back to the tables. Presidents and EnTetes run in parallel,
// so EnTetes[i] heads the column of Presidents[i].
struct TDonneesTableauConseils {
    std::vector<TCreneauConseils> Creneaux; // by date and place
    std::vector<uint32_t> Presidents;       // by record, the councils without president first
    std::vector<std::string> EnTetes;       // the header cell of each
};

// Groups the councils by slot, then by president. A council that cannot be read or is not placed
// is left out; when that is the case for all of them the result is empty, which later makes
// CalculerLargeursTableau refuse the print.
std::shared_ptr<const TDonneesTableauConseils> LireDonneesTableauConseils(const std::vector<uint32_t>& conseils,
                                                                         const TOptionsImpConseils&)
{
    ficsc::TCurseurs curseurs;
    auto donnees = std::make_shared<TDonneesTableauConseils>();
    // The pair orders the slots by date first and by place within the date, the order in which
    // they are copied to Creneaux below.
    std::map<std::pair<double, uint32_t>, TCreneauConseils> creneaux;
    std::set<uint32_t> presidents;
    for (const uint32_t conseil : conseils) {
        if (!LireConseilComplet(conseil))
            continue;
        const double date = ficsc::DateConseilCourant();
        if (date <= 0)
            continue;
        const TCours cours = *TableCoursCourante();
        TCreneauConseils& c = creneaux[{date, cours.Place}];
        // No pieces yet means that the slot was created just above: its first council gives the
        // date, place and hour, and later ones add their pieces.
        if (c.Morceaux.empty()) {
            c.Date = date;
            c.Place = cours.Place;
            c.Heure = ficsc::Coupe(TexteHeureDebutConseilCourant(), 6);
        }
        // A piece is the classes followed by the rooms in brackets when there are some: classes
        // "3A" in room "12" give "3A (12)".
        std::string morceau = ficsc::TexteClasses();
        const std::string salles = TexteSallesConseilCourant();
        if (!salles.empty())
            morceau += " (" + salles + ")";
        // A president whose record is gone counts as none, so the council joins column 0 instead
        // of opening a column without a name.
        const uint32_t president = cours.PresidentConseil != 0 && ExistePresidentConseil(cours.PresidentConseil)
                                       ? cours.PresidentConseil
                                       : 0;
        c.Morceaux[president].emplace_back(CoursDeConseil(conseil), morceau);
        presidents.insert(president);
    }
    for (auto& [cle, c] : creneaux) {
        // Pairs compare by course first, so several councils of one president in the same slot
        // come in course order, whatever the order of `conseils`.
        for (auto& [president, morceaux] : c.Morceaux)
            std::sort(morceaux.begin(), morceaux.end());
        donnees->Creneaux.push_back(std::move(c));
    }
    // The set goes up by record number, which puts 0, the councils without president, in the first
    // column when there are any.
    for (const uint32_t p : presidents) {
        donnees->Presidents.push_back(p);
        std::string texte;
        if (p == 0)
            texte = ficsc::Cle("FicImpConseilsListeSessionEtConseilAucun");
        else if (LirePresidentConseil(p)) {
            const std::string civilite = CivilitePresidentConseilCourant();
            const std::string nom = NomPresidentConseilCourant();
            // A civility shorter than 6 bytes is set apart by a space, a longer one is joined to
            // the name directly, and an empty one leaves the name alone.
            texte = civilite.empty() ? nom : civilite + (civilite.size() < 6 ? " " : "") + nom;
        }
        // Added even when the president could not be read and the text is empty: a skipped entry
        // would shift the headings against Presidents.
        donnees->EnTetes.push_back(ficsc::Coupe(texte, 36));
    }
    return donnees;
}

// The president columns really declared on the page. With 6 per page, 4 presidents give 4 columns
// and 14 give 6; without presidents the result is 0.
uint32_t NombreColonnesPresidents(const TDonneesTableauConseils& d, const TOptionsImpConseils& o)
{
    return uint32_t(std::min<size_t>(size_t(std::clamp(o.NbrePresidentParPage, 1, 10)), d.Presidents.size()));
}

// Cuts the presidents into blocks of `parPage` and goes through all the slots again for each
// block. 14 presidents at 6 per page give blocks starting at 0, 6 and 12. A page starts with a
// heading row, which DessinerTableau relies on to size the title above the president columns.
std::vector<TLigneTableauConseil> ConstruireTableauConseils(const TDonneesTableauConseils& d, const TOptionsImpConseils& o,
                                                            uint32_t capacite)
{
    namespace G = GenreLigneTableau;
    std::vector<TLigneTableauConseil> lignes;
    if (capacite == 0 || d.Creneaux.empty())
        return lignes;
    const size_t parPage = size_t(std::clamp(o.NbrePresidentParPage, 1, 10));
    const size_t presidents = d.Presidents.size();
    const std::string format = o.DateChiffree ? "dd/mm/yy" : "dd mmm yy";
    const std::string formatLong = o.DateChiffree ? "dd/mm/yyyy" : "dd mmmm yyyy";
    for (size_t decalage = 0; decalage < presidents; decalage += parPage) {
        // A heading row has `parPage` cells even in a last, shorter block; those past the last
        // president are marked HorsTableau so that they stay blank on paper.
        const auto enTete = [&] {
            TLigneTableauConseil l;
            l.Genre = G::EnTete;
            for (size_t k = 0; k < parPage; ++k) {
                TCelluleTableauConseil c;
                if (decalage + k >= presidents)
                    c.HorsTableau = true;
                else
                    c.Morceaux = {d.EnTetes[decalage + k]};
                l.Cellules.push_back(std::move(c));
            }
            lignes.push_back(std::move(l));
        };
        // Dates kept in the slots are above 0, so -1 differs from the first one.
        double datePrecedente = -1;
        uint32_t lignesGroupe = 0;
        bool apresEnTete = true;
        for (size_t i = 0; i < d.Creneaux.size(); ++i) {
            const TCreneauConseils& creneau = d.Creneaux[i];
            // Opens the block, or the page that the previous slot filled exactly.
            if (i == 0 || lignes.size() % capacite == 0) {
                enTete();
                apresEnTete = true;
            }
            TLigneTableauConseil l;
            l.Genre = G::Creneau;
            // The rows needed below the slot's first one, set by its fullest cell: cells of 1, 3
            // and 0 pieces give 2.
            size_t plus = 0;
            for (size_t k = 0; k < parPage; ++k) {
                TCelluleTableauConseil c;
                if (decalage + k >= presidents)
                    c.HorsTableau = true;
                else if (const auto it = creneau.Morceaux.find(d.Presidents[decalage + k]); it != creneau.Morceaux.end())
                    for (const auto& [cours, morceau] : it->second)
                        c.Morceaux.push_back(morceau);
                // An empty cell is handled apart because its unsigned size less one would wrap to
                // a huge number.
                plus = std::max(plus, c.Morceaux.empty() ? 0 : c.Morceaux.size() - 1);
                l.Cellules.push_back(std::move(c));
            }
            l.LignesEnPlus = uint32_t(plus);
            // A slot that does not fit in what is left of the page moves to the next page, under a
            // new heading. With a capacity of 20 and `plus` at 2, a page with 17 rows takes it (17
            // + 3 = 20), while one with 18 does not (21).
            if (capacite < (lignes.size() % capacite) + plus + 1) {
                ficsc::CompleterPage(lignes, capacite);
                enTete();
                apresEnTete = true;
            }
            // A heading in between starts a new group even when the date goes on, otherwise the
            // merged date cell would reach up over the heading or off the page.
            const bool nouveauGroupe = apresEnTete || creneau.Date != datePrecedente;
            if (nouveauGroupe)
                lignesGroupe = 0;
            // How far the date cell must reach up to cover the earlier slots of the same date on
            // this page. Three slots with 1, 0 and 0 extra rows get 0, 2 and 3. The sum is updated
            // after the assignment, so a slot does not count its own rows.
            l.LignesAuDessus = lignesGroupe;
            lignesGroupe += 1 + l.LignesEnPlus;
            const std::string jour = o.DateAvecLibelleDuJour ? "ddd " : "";
            const std::string jourLong = o.DateAvecLibelleDuJour ? "dddd " : "";
            // Both lengths are kept because the width of the date column is known later;
            // DessinerTableau takes the long text when it fits.
            l.DateCourte = ficsc::Coupe(FormatDateTime(jour + format, creneau.Date), 50);
            l.DateLongue = ficsc::Coupe(FormatDateTime(jourLong + formatLong, creneau.Date), 50);
            l.Heure = creneau.Heure;
            lignes.push_back(std::move(l));
            // Default rows that hold the place of the extra lines, so that the row count stays
            // equal to the printed height. The cells of the slot row are drawn over them.
            for (size_t e = 0; e < plus; ++e)
                lignes.emplace_back();
            datePrecedente = creneau.Date;
            apresEnTete = false;
        }
        // The next block of presidents has other headings and must start on a new page.
        ficsc::CompleterPage(lignes, capacite);
    }
    return lignes;
}

// Shares the page width W between the date, hour and president columns, in the unit of `mesure`.
// False when there is no president column, thus no placed council, or nothing to measure with;
// PreparerLignes then tells the user and prints nothing.
bool CalculerLargeursTableau(const TDonneesTableauConseils& d, const std::vector<TLigneTableauConseil>& lignes,
                             const TOptionsImpConseils& o, const TMesureTexteConseils& mesure, double W,
                             TLargeursTableauConseils& largeurs)
{
    const uint32_t n = NombreColonnesPresidents(d, o);
    if (n == 0 || !mesure)
        return false;
    // One X on each side stands for the cell margins.
    const auto cadre = [&](const std::string& t) { return mesure("X" + t + "X"); };
    const auto plusLongue = [&](bool longue) {
        double l = 0;
        for (const TLigneTableauConseil& ligne : lignes)
            if (ligne.Genre == GenreLigneTableau::Creneau)
                l = std::max(l, cadre(longue ? ligne.DateLongue : ligne.DateCourte));
        return l;
    };
    // Long dates are tried with at most three president columns; from four on the short form
    // leaves them more room.
    largeurs.Date = plusLongue(n < 4);
    largeurs.Heure = cadre("99h99");
    // The width a president column should have: that of its title or of the widest heading,
    // including headings that fall on other pages.
    double president = cadre(ficsc::Cle("FicImpConseilsListeSessionEtConseilPresident"));
    for (const std::string& nom : d.EnTetes)
        president = std::max(president, cadre(nom));
    double reste = W - largeurs.Date - largeurs.Heure;
    // If the columns come out narrower than the headings need, the long dates are given up. With W
    // 1900, a long date of 400, an hour of 150 and 3 columns, the share is 1350 / 3 = 450; if a
    // heading needs 480, a short date of 250 raises it to 1500 / 3 = 500.
    if (n <= 3 && std::floor(reste / n) < president) {
        largeurs.Date = plusLongue(false);
        reste = W - largeurs.Date - largeurs.Heure;
    }
    // A lone president column takes two thirds of the rest rather than all of it, but not less
    // than its heading: 1350 gives 900, or 1000 if the heading is that wide.
    if (n == 1 && reste >= president)
        reste = std::max(2 * reste / 3, president);
    else
        reste = std::floor(reste / n);
    largeurs.President = reste;
    return true;
}

// Lays the table out at the normal line height and, if it takes exactly two pages, looks for a
// smaller height that brings it to one. `coefficient` returns the height that goes with the rows
// returned; rows and height must be used together, since the page breaks are already in the rows.
std::vector<TLigneTableauConseil> PreparerTableauConseils(const TDonneesTableauConseils& d, const TOptionsImpConseils& o,
                                                          const std::function<uint32_t(double)>& capacite,
                                                          double& coefficient)
{
    // Rounded up: 41 rows at 20 a page make 3 pages. A zero capacity counts as no page.
    const auto pages = [](size_t lignes, uint32_t cap) { return cap == 0 ? 0 : (lignes + cap - 1) / cap; };
    coefficient = 1.8;
    // When called by PreparerLignes this does more than answer: CapaciteA also sets the line
    // height on the report and leaves it there.
    uint32_t cap = capacite(coefficient);
    std::vector<TLigneTableauConseil> lignes = ConstruireTableauConseils(d, o, cap);
    // One page needs no help, and longer tables are left at the normal height.
    if (pages(lignes.size(), cap) != 2)
        return lignes;
    // Up to eight smaller line heights to bring two pages to one; else the first rows stay.
    for (int32_t dixiemes = 17; dixiemes >= 10; --dixiemes) {
        // Counted in whole tenths, so no rounding error builds up between 1.7 and 1.0. Going
        // downwards, the first height that fits is the largest one that does.
        const double c = dixiemes / 10.0;
        const uint32_t capC = capacite(c);
        std::vector<TLigneTableauConseil> essai = ConstruireTableauConseils(d, o, capC);
        if (pages(essai.size(), capC) == 1) {
            coefficient = c;
            return essai;
        }
    }
    // The trials left the report at their last height. It is set back to 1.8, for which `lignes`
    // was laid out.
    capacite(coefficient);
    return lignes;
}

// ---- The convocations ----

std::vector<TLigneConvocationConseil> ConstruireConvocations(const std::vector<uint32_t>& conseils,
                                                             const TOptionsImpConseils& o, uint32_t capacite)
{
    namespace G = GenreLigneConvocation;
    namespace GP = GenreParticipantConseil;
    ficsc::TCurseurs curseurs;
    std::vector<TLigneConvocationConseil> lignes;
    // The page tests below divide by the capacity.
    if (capacite == 0)
        return lignes;
    // Forms 6 and 7 are those of two of the window's buttons; another value falls back on 9, the
    // third button's, so that a stored option of another kind still gives a name.
    const int32_t forme = o.LibelleProfesseur == 6 || o.LibelleProfesseur == 7 ? o.LibelleProfesseur : 9;
    for (const uint32_t conseil : conseils) {
        if (!LireConseilComplet(conseil))
            continue;
        // Copied, so that what is read from it later is still this council's course: the search
        // for subjects further down moves the current course.
        const TCours cours = *TableCoursCourante();
        // The classes, date and rooms are read now, while the council's records are current. The
        // heading is repeated on following pages, by which time the search for subjects may have
        // moved them.
        const std::string classes = ficsc::TexteClasses();
        std::string date;
        {
            const std::string format = std::string(o.DateAvecLibelleDuJour ? "dddd " : "") +
                                       (o.DateChiffree ? "dd/mm/yyyy" : "dd mmmm yyyy");
            const std::string jour = TexteDateConseilCourant(format);
            if (!jour.empty())
                date = ficsc::Cle("WinConstle") + " " + jour + " - ";
            const std::string debut = TexteHeureDebutConseilCourant(), fin = TexteHeureFinConseilCourant();
            // With a start and an end the line gives both, with a start alone just that hour. A
            // council without an hour shows its duration instead, and as its date is then left out
            // too if empty, the line may consist of the duration alone.
            if (!debut.empty())
                date += !fin.empty() ? ficsc::Cle("WinConstde") + " " + debut + " " + ficsc::Cle("WinConstA") + " " + fin
                                     : ficsc::Cle("WinConstA") + " " + debut;
            else
                date += ficsc::Cle("FicSaisieNumeriqueDuree") + " " + TexteDureeConseilCourant();
        }
        const std::string salles = TexteSallesConseilCourant();
        const auto ligne = [&](uint8_t genre, std::string libelle = {}, std::string texte = {}, std::string complement = {}) {
            // A blank row would open a page: left out, so that the next row goes on under the header.
            if (genre == G::Vide && lignes.size() % capacite == 0)
                return;
            // The fields follow the order of TLigneConvocationConseil, with the kind last, and
            // each text is cut to 50 separately. DessinerConvocation joins text and complement
            // again.
            lignes.push_back({ficsc::Coupe(libelle, 50), ficsc::Coupe(texte, 50), ficsc::Coupe(complement, 50), genre});
        };
        // Four rows, or five with rooms. `suite` adds the mention of a continuation after the
        // classes and is set by `continuer` when a convocation runs over its page.
        const auto enTete = [&](bool suite) {
            ligne(G::Titre, {}, suite ? classes + " (" + ficsc::Cle("FicImpConseilsListeSessionEtConseilSuite") + ")" : classes);
            // DessinerConvocation draws the title over two row heights, and this blank row is the
            // second of them.
            ligne(G::Vide);
            ligne(G::SousTitre, {}, date);
            if (!salles.empty())
                ligne(G::SousTitre, ficsc::Cle("FicImpConseilsListeSessionEtConseilSalle"), salles);
            ligne(G::Vide);
        };
        // A full page goes on under the header again: the next row is then a first item.
        const auto continuer = [&] {
            // A row count that is a multiple of the capacity means that the page is full. An empty
            // vector would pass for a full page too, hence the first heading written with
            // enTete(false) before any call.
            if (lignes.size() % capacite != 0)
                return false;
            enTete(true);
            return true;
        };
        // Writes a group of people, its label shown in front of the first and again in front of
        // the first on a following page. An empty group writes nothing, not even the label.
        const auto groupe = [&](const std::string& libelle, const std::vector<std::pair<std::string, std::string>>& elements) {
            bool premier = true;
            for (const auto& [texte, complement] : elements) {
                if (continuer())
                    premier = true;
                // The label goes into the rows that do not show it as well: the drawing measures
                // it there to align the names under the first one.
                ligne(premier ? G::PremierElement : G::Element, libelle, texte, complement);
                premier = false;
            }
        };
        enTete(false);
        const uint32_t classe = ClasseDuConseilCourant();
        continuer();
        // The name and civility come from the current president, so they are read just after
        // LirePresidentConseil has succeeded. A council without president, or whose president
        // cannot be read, has no such line.
        if (cours.PresidentConseil != 0 && LirePresidentConseil(cours.PresidentConseil)) {
            const std::string civilite = CivilitePresidentConseilCourant();
            ligne(G::PremierElement, ficsc::Cle("FicImpConseilsListeSessionEtConseilPresident2Point"),
                  civilite.empty() ? NomPresidentConseilCourant() : civilite + " " + NomPresidentConseilCourant());
            ligne(G::Vide);
        }
        if (classe != 0 && !NomProfPrincipalClasse(classe, 5).empty()) {
            // Form 5 is used just to see whether there is a name; what is printed follows the form
            // chosen by the user.
            std::vector<std::pair<std::string, std::string>> pp{{NomProfPrincipalClasse(classe, forme), {}}};
            if (!NomProfPrincipal2Classe(classe, 5).empty())
                pp.emplace_back(NomProfPrincipal2Classe(classe, forme), std::string());
            const std::string libelle = ficsc::Cle("FicImpConseilsListeSessionEtConseilProfesseurPrincipal");
            ligne(G::PremierElement, libelle, pp[0].first);
            // The first name is already written above, so `groupe` gets just what remains, which
            // may be nothing.
            pp.erase(pp.begin());
            groupe(libelle, pp);
            ligne(G::Vide);
        }
        {
            std::vector<uint32_t> professeurs = ficsc::ProfesseursDuCours(CoursDeConseil(conseil));
            // ProfesseursDuCours gives record order. Here the teachers are put in the order of
            // their positions under 3 in the teacher table.
            std::sort(professeurs.begin(), professeurs.end(), [](uint32_t a, uint32_t b) {
                return XiPositionDeArticle(cadre::Handle(TableProfesseur), a, 3) <
                       XiPositionDeArticle(cadre::Handle(TableProfesseur), b, 3);
            });
            std::vector<std::pair<std::string, std::string>> elements;
            for (const uint32_t p : professeurs) {
                std::string complement;
                // The subjects are those the teacher has with the class of this council, so
                // without a class there is nothing to look for and the name stands alone.
                if (o.ImprimerMatiereProf && classe != 0) {
                    std::vector<std::string> matieres;
                    // Goes through the teacher's teaching courses; the function is called with the
                    // course as current record, from which it reads the number and the subject.
                    ParcourirCoursDeRessource(GenreRessource::Professeur, p, StatutCours::Enseignement, ficsc::Annee(),
                                              DrapeauxRelations{}, [&] {
                                                  const TCours* c = TableCoursCourante();
                                                  if (c == nullptr)
                                                      return 0;
                                                  const uint32_t numero = XiNumeroCourant(cadre::Handle(TableCours));
                                                  const std::vector<uint32_t> classes = RessourcesDeGenreDuCours(
                                                      numero, GenreRessource::Classe, ficsc::Annee());
                                                  // A course without the council's class among its
                                                  // classes does not count, even if the teacher gives
                                                  // the same subject elsewhere.
                                                  if (std::find(classes.begin(), classes.end(), classe) == classes.end())
                                                      return 0;
                                                  const std::string m = LibelleMatiere(c->Matiere);
                                                  // Several courses may share a subject: it is kept
                                                  // once, in the order met, and an empty label is
                                                  // dropped.
                                                  if (!m.empty() &&
                                                      std::find(matieres.begin(), matieres.end(), m) == matieres.end())
                                                      matieres.push_back(m);
                                                  return 0;
                                              });
                    std::string texte;
                    for (const std::string& m : matieres)
                        texte += (texte.empty() ? "" : ", ") + m;
                    // Two subjects give "  (A, B)" after the name, the leading spaces setting them
                    // apart. Without subject no empty brackets appear.
                    if (!texte.empty())
                        complement = "  (" + texte + ")";
                }
                elements.emplace_back(NomCompletProfesseur(p, forme), complement);
            }
            groupe(ficsc::Cle("FicImpConseilsListeSessionEtConseilProfesseurs"), elements);
            ligne(G::Vide);
        }
        const std::vector<std::pair<uint8_t, uint32_t>> convoques = ConvoquesDuConseil(conseil);
        // Lists the convened people of one kind in the order of `convoques`. Its three calls below
        // share the one reading of that list.
        const auto noms = [&](uint8_t genre) {
            std::vector<std::pair<std::string, std::string>> elements;
            for (const auto& [g, participant] : convoques) {
                // A person whose record no longer exists may still be in the council's list and is
                // passed over.
                if (g != genre || !ExisteParticipant(g, participant))
                    continue;
                // Students are named by number alone, with neither civility nor function, and need
                // no current record.
                if (genre == GP::Eleve) {
                    elements.emplace_back(NomDeEleveConseil(participant), std::string());
                    continue;
                }
                const cadre::Table* table = TableDeGenreParticipant(g);
                if (table == nullptr)
                    continue;
                // The name, civility and function are read from the table's current record, which
                // is moved for this person. The guard puts it back at the end of each turn, as
                // TCurseurs does not hold the tables of parents and other participants.
                XiPositionGuard garde(cadre::Handle(*table));
                if (!LireParticipant(g, participant))
                    continue;
                const std::string civilite = CiviliteParticipantCourant(g), nom = NomParticipantCourant(g);
                std::string texte = civilite.empty() ? nom : civilite + " " + nom;
                // The function follows the name after a dash and is left out when empty; it is
                // read for this kind alone.
                if (genre == GP::Autre) {
                    const std::string fonction = FonctionAutreParticipantConseilCourant();
                    if (!fonction.empty())
                        texte += " - " + fonction;
                }
                elements.emplace_back(texte, std::string());
            }
            return elements;
        };
        groupe(ficsc::Cle("FicImpConseilsListeSessionEtConseilDelegues"), noms(GP::Eleve));
        ligne(G::Vide);
        groupe(ficsc::Cle("FicImpConseilsListeSessionEtConseilParentsEleves"), noms(GP::ParentDEleve));
        ligne(G::Vide);
        groupe(ficsc::Cle("FicImpConseilsListeSessionEtConseilAutres"), noms(GP::Autre));
        ligne(G::Vide);
        // One convocation per sheet: the next council starts on a new page.
        ficsc::CompleterPage(lignes, capacite);
    }
    return lignes;
}

// ---- The window ----

// The transfer of the panel over the council columns: elements are column indices + 1, shown with their short
// and full titles.
class TTransfertColonnesConseils : public ITransfertColonnes {
public:
    // Keeps a reference to the panel's control, which must stay alive as long as this object is
    // used.
    explicit TTransfertColonnesConseils(TQxSkinTransfert& t) : FTransfert(t) {}
    std::vector<uint32_t> Imprimees() const override { return Elements(FTransfert.ElementsDestination); }
    std::vector<uint32_t> Disponibles() const override { return Elements(FTransfert.ElementsOrigine); }
    void Vider() override
    {
        ReinitialiserListeCardinaux(FTransfert.ElementsOrigine);
        ReinitialiserListeCardinaux(FTransfert.ElementsDestination);
    }
    void Ajouter(uint32_t element, bool imprimee) override { FTransfert.AjouterElement(element, imprimee); }
    // Builds the two lists of the panel anew and fits them with their drawing functions. These
    // keep pointers to the control's element lists and to the two row fields below, so neither may
    // move or go while the lists can still be painted.
    void PreparerListes() override
    {
        TQxSkinTransfert& t = FTransfert;
        // false is the list of available columns, true that of the printed ones.
        for (const bool droite : {false, true}) {
            TQxSkinListe* l = droite ? t.ListeDestination : t.ListeOrigine;
            if (l == nullptr)
                continue;
            l->SupprimerColonnes();
            const std::string titre = TraduireCle(droite ? "FicPrLstImprimees" : "FicPrLstDisponibles");
            // A pointer rather than a copy: a column moved from one side to the other shows at the
            // next painting without building the lists again.
            const TListeCardinaux* elements = droite ? &t.ElementsDestination : &t.ElementsOrigine;
            int32_t* courante = droite ? &FLigneDestination : &FLigneOrigine;
            // Each list has two columns, the short title then the full one, named "1" and "2" on
            // the left, "3" and "4" on the right. The widths of 45 and 137 are starting values
            // that Actualiser adapts.
            for (const bool court : {true, false})
                l->AjouterColonne(
                    droite ? (court ? "3" : "4") : (court ? "1" : "2"), court ? 45 : 137,
                    [titre, court](TVokStringList* liste, int32_t, int32_t, QRect& r, TListVokDrawState) {
                        // The heading is written from the first column alone. Its rectangle is
                        // extended by 182, which is 45 + 137, so that the text runs on over the
                        // second one.
                        QPainter* p = liste->Canvas();
                        if (p == nullptr || !court)
                            return;
                        QFont f = p->font();
                        f.setBold(true);
                        p->setFont(f);
                        p->drawText(r.adjusted(2, 0, 182, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(titre));
                    },
                    nullptr,
                    [elements, courante, court](TVokStringList* liste, int32_t, int32_t, QRect& r, TListVokDrawState) {
                        QPainter* p = liste->Canvas();
                        // The row comes from the field kept by the movement handlers below, not
                        // from the arguments. It counts from 1, so 0 or a row past the last
                        // element draws nothing.
                        const int32_t ligne = *courante;
                        if (p == nullptr || ligne < 1 || uint32_t(ligne) > elements->Nombre)
                            return;
                        // Elements are column indices plus 1: element 1 is column 0. The test on
                        // the range protects the two accesses by e - 1.
                        const uint32_t e = elements->Elements[ligne - 1];
                        if (e < 1 || e > NombreColonnesConseils)
                            return;
                        const std::string texte = court ? TraduireCle(CleTitreCourtColonneConseil(e - 1))
                                                        : ColonnesImpressionConseils()[e - 1].Titre;
                        QFont f = p->font();
                        f.setBold(court);
                        p->setFont(f);
                        p->drawText(r.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(texte));
                    },
                    nullptr, std::string());
        }
        // The control calls these when it goes to the first row and on to the next ones. They note
        // the row, which the drawing function then reads, so without them the cells would stay
        // blank.
        t.SurAccederAuPremierOrigine = t.SurAvancerOrigine = [this](QObject*, TListCoord c) {
            FLigneOrigine = c.Y;
            return false;
        };
        t.SurAccederAuPremierDestination = t.SurAvancerDestination = [this](QObject*, TListCoord c) {
            FLigneDestination = c.Y;
            return false;
        };
    }
    void Actualiser() override
    {
        FTransfert.Actualiser();
        for (TQxSkinListe* l : {FTransfert.ListeOrigine, FTransfert.ListeDestination}) {
            if (l == nullptr || l->NombreColonnes() < 2)
                continue;
            l->AffecterLargeurColonne(1, 45);
            // The full title takes what the fixed column leaves, with a floor of 20 for a narrow
            // panel: a width of 150 gives 87, while one of 70 would give 7 and gets 20.
            l->AffecterLargeurColonne(2, std::max(20, l->width() - 63));
        }
    }

private:
    static std::vector<uint32_t> Elements(const TListeCardinaux& l)
    {
        // A list that has not been filled may have a null array, which gives an empty vector.
        return l.Elements != nullptr ? std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre) : std::vector<uint32_t>{};
    }
    TQxSkinTransfert& FTransfert;
    // The row being painted in each list, from 1; 0 until the control has moved.
    int32_t FLigneOrigine = 0, FLigneDestination = 0;
};

namespace fic_imp_conseils {

// Goes to the base window's constructor, before any member of this window exists, so it must
// depend on nothing of the window's.
TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = "FicImpConseilsListeSessionEtConseilImpressionConseils";
    p.CleTitrePage = "FicImpConseilsListeSessionEtConseilListeDesConseils";
    p.AvecOptions = false;
    p.AvecPeriode = false;
    p.LignesDisposees = true;
    p.ChoixColonnes = true;
    p.Modes.CleMode = "GenreImpressionConseil";
    p.Modes.ModeEntier = true;
    p.Modes.ModeParDefaut = GenreImpressionConseil::Liste;
    // Three sets of options, one for each kind of print; the base window takes their names from
    // here.
    p.Modes.Ensembles = {"ListeConseil", "TableauConseil", "ConvocationConseil"};
    return p;
}

// The width is that which Disposer gives the panel. The height counts in the layout too, as
// Disposer stacks the groups by it.
TQxSkinGroupBox* Groupe(QWidget* parent, const char* nom, int32_t hauteur)
{
    auto* g = new TQxSkinGroupBox(parent);
    g->setObjectName(QString::fromLatin1(nom));
    g->resize(545, hauteur);
    return g;
}

// The parent given to the constructor owns the control, so the raw pointers kept by the window are
// not to be deleted.
template <class T>
T* Case(QWidget* parent, const char* nom, int32_t x, int32_t y, int32_t largeur)
{
    auto* c = new T(parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->setGeometry(x, y, largeur, 17);
    return c;
}

QString Encadre(const char* cle) { return QStringLiteral(" ") + TexteTraduit(cle) + QStringLiteral(" "); }

// Joins the translated words with " + " to show the make-up of a name format: three keys give "A +
// B + C". The separator is put in as soon as there is text before it.
QString Joints(std::initializer_list<const char*> cles)
{
    QString texte;
    for (const char* c : cles)
        texte += (texte.isEmpty() ? QString() : QStringLiteral(" + ")) + TexteTraduit(c);
    return texte;
}

} // namespace fic_imp_conseils

// Builds the options panel, gives the controls their handlers and captions, then lays it out. The
// handlers write straight into FOptions, which the builders receive at the next preparation, so
// there is no reading back of the controls before a print.
TFicheImpConseilsListeSessionEtConseil::TFicheImpConseilsListeSessionEtConseil(QWidget* owner)
    : TFicheImpListe(ficsc::Parametres(), owner)
{
    const uint32_t session = SessionConseilCourante();
    // With no session, or a session without council, the window is still built but carries a
    // message in Texte saying why there is nothing to print.
    if (session == 0 || !ExisteSessionConseil(session))
        Texte = TraduireCle("FicAffCoursGenantSessionMessage");
    else if (NombreConseilsDeSession(session) == 0)
        Texte = TraduireCle("FicImpConseilsListeSessionEtConseilAucunConseilSession");
    FCadre = new QWidget(this);
    FCadre->setObjectName(QStringLiteral("CadreConseils"));
    FCadre->hide();
    TQxSkinGroupBox* modes = ficsc::Groupe(FCadre, "GroupBoxModeImpression", 42);
    RBChoixImpListe = ficsc::Case<TQxSkinRadioButton>(modes, "RBChoixImpListe", 10, 18, 170);
    RBChoixImpTableau = ficsc::Case<TQxSkinRadioButton>(modes, "RBChoixImpTableau", 185, 18, 170);
    RBChoixImpConvoc = ficsc::Case<TQxSkinRadioButton>(modes, "RBChoixImpConvoc", 360, 18, 180);
    // Changing the kind of print goes through ChoisirGenre, since it also changes the mode of the
    // base window and the layout, where the other options just store a value.
    RBChoixImpListe->OnClick = [this](QObject*) { ChoisirGenre(GenreImpressionConseil::Liste); };
    RBChoixImpTableau->OnClick = [this](QObject*) { ChoisirGenre(GenreImpressionConseil::Tableau); };
    RBChoixImpConvoc->OnClick = [this](QObject*) { ChoisirGenre(GenreImpressionConseil::Convocation); };

    FGroupeListe = ficsc::Groupe(FCadre, "GroupBoxListeConseil", 42);
    CheckBoxUneListeParProf = ficsc::Case<TQxSkinCheckBox>(FGroupeListe, "CheckBoxUneListeParProf", 10, 18, 520);
    CheckBoxUneListeParProf->OnClick = [this](QObject*) { FOptions.UneListeParProf = CheckBoxUneListeParProf->Checked(); };

    FGroupeTableau = ficsc::Groupe(FCadre, "GroupBoxTableauConseil", 42);
    auto* libelle = new QLabel(FGroupeTableau);
    libelle->setObjectName(QStringLiteral("LabelNbrePresidentParPage"));
    libelle->setGeometry(10, 16, 380, 20);
    libelle->setText(TexteTraduit("FicImpConseilsListeSessionEtConseilNombrePresidentMaxparPage"));
    ComboBoxNbrePresidentParPage = new TQxbsSkinComboBox(FGroupeTableau);
    ComboBoxNbrePresidentParPage->setObjectName(QStringLiteral("ComboBoxNbrePresidentParPage"));
    ComboBoxNbrePresidentParPage->setGeometry(400, 14, 60, 22);
    for (int32_t i = 1; i <= 10; ++i)
        ComboBoxNbrePresidentParPage->addItem(QString::number(i));
    // The list starts at 1 and its index at 0, hence the + 1: the third entry has index 2 and
    // means 3. Qt sends `activated` for the user's choices alone, so MontrerOptions can set the
    // index without coming back here.
    connect(ComboBoxNbrePresidentParPage, &QComboBox::activated, this,
            [this](int indice) { FOptions.NbrePresidentParPage = indice + 1; });

    FGroupeConvocation = ficsc::Groupe(FCadre, "GroupBoxConvocationConseil", 42);
    CheckBoxImprimerMatiereProf = ficsc::Case<TQxSkinCheckBox>(FGroupeConvocation, "CheckBoxImprimerMatiereProf", 10, 18, 520);
    CheckBoxImprimerMatiereProf->OnClick = [this](QObject*) {
        FOptions.ImprimerMatiereProf = CheckBoxImprimerMatiereProf->Checked();
    };
    FGroupeNom = ficsc::Groupe(FCadre, "GroupBoxFormatNomProfesseur", 42);
    RBCivNom = ficsc::Case<TQxSkinRadioButton>(FGroupeNom, "RBCivNom", 10, 18, 150);
    RBCivNomInitial = ficsc::Case<TQxSkinRadioButton>(FGroupeNom, "RBCivNomInitial", 165, 18, 190);
    RBCivPrenomNom = ficsc::Case<TQxSkinRadioButton>(FGroupeNom, "RBCivPrenomNom", 360, 18, 180);
    // 7, 6 and 9 are the forms that MontrerOptions and ConstruireConvocations recognise; a value
    // changed here has to change there too.
    RBCivNom->OnClick = [this](QObject*) { FOptions.LibelleProfesseur = 7; };
    RBCivNomInitial->OnClick = [this](QObject*) { FOptions.LibelleProfesseur = 6; };
    RBCivPrenomNom->OnClick = [this](QObject*) { FOptions.LibelleProfesseur = 9; };

    FGroupeDate = ficsc::Groupe(FCadre, "GroupBoxFormatDate", 42);
    RadioButtonDateChiffree = ficsc::Case<TQxSkinRadioButton>(FGroupeDate, "RadioButtonDateChiffree", 10, 18, 150);
    RadioButtonDateLettree = ficsc::Case<TQxSkinRadioButton>(FGroupeDate, "RadioButtonDateLettree", 165, 18, 150);
    CheckBoxDateAvecLibelleDuJour = ficsc::Case<TQxSkinCheckBox>(FGroupeDate, "CheckBoxDateAvecLibelleDuJour", 320, 18, 220);
    // Both buttons write the same field, each from its own state, so the result is the same
    // whichever is clicked.
    RadioButtonDateChiffree->OnClick = [this](QObject*) { FOptions.DateChiffree = RadioButtonDateChiffree->Checked(); };
    RadioButtonDateLettree->OnClick = [this](QObject*) { FOptions.DateChiffree = !RadioButtonDateLettree->Checked(); };
    CheckBoxDateAvecLibelleDuJour->OnClick = [this](QObject*) {
        FOptions.DateAvecLibelleDuJour = CheckBoxDateAvecLibelleDuJour->Checked();
    };

    modes->SetCaption(TexteTraduit("WinImpressionChoisissezVotreImpression"));
    RBChoixImpListe->SetCaption(TexteTraduit("FicImpConseilsListeSessionEtConseilListe"));
    RBChoixImpTableau->SetCaption(TexteTraduit("FicImpConseilsListeSessionEtConseilTableau"));
    RBChoixImpConvoc->SetCaption(TexteTraduit("FicImpConseilsListeSessionEtConseilConvocation"));
    FGroupeListe->SetCaption(ficsc::Encadre("FicImpConseilsListeSessionEtConseilDisposition"));
    FGroupeTableau->SetCaption(ficsc::Encadre("FicImpConseilsListeSessionEtConseilDisposition"));
    FGroupeConvocation->SetCaption(ficsc::Encadre("FicImpConseilsListeSessionEtConseilContenu"));
    CheckBoxUneListeParProf->SetCaption(TexteTraduit("FicImpConseilsListeSessionEtConseilUneListeParProfesseur"));
    CheckBoxImprimerMatiereProf->SetCaption(TexteTraduit("FicImpConseilsListeSessionEtConseilImprimerLesMatieresEnseignees"));
    FGroupeNom->SetCaption(ficsc::Encadre("FicImpConseilsListeSessionEtConseilGBFormatNomProf"));
    RBCivNom->SetCaption(ficsc::Joints({"WinConstCiviliteC", "WinConstNom"}));
    RBCivPrenomNom->SetCaption(ficsc::Joints({"WinConstCiviliteC", "WinConstPrenom", "WinConstNom"}));
    RBCivNomInitial->SetCaption(
        ficsc::Joints({"WinConstCiviliteC", "WinConstNom", "FicImpConseilsListeSessionEtConseilInitialDePrenom"}));
    FGroupeDate->SetCaption(ficsc::Encadre("FicImpRessourceCoursListeGBFormatDate"));
    RadioButtonDateChiffree->SetCaption(TexteTraduit("FicImpRessourceCoursListeDateChiffree"));
    RadioButtonDateLettree->SetCaption(TexteTraduit("FicImpRessourceCoursListeDateLettree"));
    CheckBoxDateAvecLibelleDuJour->SetCaption(TexteTraduit("FicImpRessourceCoursListeDateAvecLibJour"));

    TQxSkinImprimante* imprimante = Imprimante();
    // Runs when the print component asks for its settings, so the title follows the kind chosen at
    // that moment and not the one at construction.
    imprimante->OnInitialiserLesParametres = [this, imprimante](QObject*) {
        imprimante->SetEnteteAffichage(true);
        imprimante->SetA_TitrePage(TraduireCle(Genre() == GenreImpressionConseil::Liste     ? "FicImpConseilsListeSessionEtConseilListeDesConseils"
                                               : Genre() == GenreImpressionConseil::Tableau ? "FicImpConseilsListeSessionEtConseilTableauDesConseils"
                                                                                            : "FicImpConseilsListeSessionEtConseilConseilDeClasse"));
        imprimante->SetPiedAffichage(false);
        imprimante->SetA_PiedPage(std::string());
    };
    // The columns' setting must change before the list is filled again, as the filling is what
    // makes it show. The manager does not exist until ReglerColonnes has run.
    imprimante->NoirEtBlancOnClickButton = [this](QObject*) {
        FixerNoirEtBlancColonnesConseils(Imprimante()->ImprimerNoirEtBlanc());
        if (FGestionnaireConseils)
            FGestionnaireConseils->Remplir();
    };
    // Last, because it moves and shows the groups and buttons created above.
    Disposer();
}

TFicheImpConseilsListeSessionEtConseil::~TFicheImpConseilsListeSessionEtConseil()
{
    // The list holds a plain pointer to the manager, which a unique_ptr of this window owns. The
    // window's own members are destroyed before its base, so the pointer is cleared while the
    // manager is still there.
    if (ListeParametrable() != nullptr)
        ListeParametrable()->GestionnaireColonnes = nullptr;
}

void TFicheImpConseilsListeSessionEtConseil::ReglerColonnes()
{
    // Needs both controls and does its work once: a call that comes too early does nothing, and
    // one that comes after the manager is built returns as well.
    if (ListeParametrable() == nullptr || Imprimante()->VokSelection == nullptr || FGestionnaireConseils)
        return;
    FixerNoirEtBlancColonnesConseils(Imprimante()->ImprimerNoirEtBlanc());
    FTransfert = std::make_unique<TTransfertColonnesConseils>(*Imprimante()->VokSelection);
    FChoix = std::make_unique<TChoixColonnesQx>(*ListeParametrable());
    // Built from the transfer and the choice, which therefore have to be created just before it.
    FGestionnaireConseils = std::make_unique<TGestionnaireListeConseilEtSession>(*FTransfert, *FChoix, FOptions.ChampsDuTri);
    FGestionnaireConseils->Remplir();
    ListeParametrable()->GestionnaireColonnes = FGestionnaireConseils.get();
}

void TFicheImpConseilsListeSessionEtConseil::ChoisirGenre(int32_t genre)
{
    // A click on the button already chosen changes nothing and keeps the columns as they are.
    if (genre == Mode())
        return;
    ChangerMode(genre);
    // After the mode change, because Disposer asks for the kind again to decide what to show.
    Disposer();
    if (genre == GenreImpressionConseil::Liste && FGestionnaireConseils)
        FGestionnaireConseils->Remplir();
}

// Brings the window in line with the current kind: the buttons, the groups shown and the column
// list, which serves the list alone. ChoisirGenre and ChargerOptionsFiche call it after a change.
void TFicheImpConseilsListeSessionEtConseil::Disposer()
{
    const int32_t genre = Genre();
    const bool liste = genre == GenreImpressionConseil::Liste, tableau = genre == GenreImpressionConseil::Tableau,
               convocation = genre == GenreImpressionConseil::Convocation;
    if (RBChoixImpListe != nullptr) {
        // Set without event: the click handlers would call ChoisirGenre again.
        CocherRadioSansEvenement(*RBChoixImpListe, liste);
        CocherRadioSansEvenement(*RBChoixImpTableau, tableau);
        CocherRadioSansEvenement(*RBChoixImpConvoc, convocation);
    }
    // Below the group of modes, placed at 0 with a height of 42, plus a gap of 4.
    int32_t y = 46;
    // Stacks the visible groups without holes, a hidden one taking no room. For the list, its
    // group stands at 46, the dates at 92 and the panel is 138 high; for convocations the groups
    // stand at 46, 92 and 138 and the panel is 184 high.
    const auto placer = [&](QWidget* w, bool visible) {
        w->setVisible(visible);
        if (!visible)
            return;
        w->move(0, y);
        y += w->height() + 4;
    };
    FCadre->findChild<QWidget*>(QStringLiteral("GroupBoxModeImpression"))->move(0, 0);
    placer(FGroupeListe, liste);
    placer(FGroupeTableau, tableau);
    placer(FGroupeConvocation, convocation);
    placer(FGroupeNom, convocation);
    placer(FGroupeDate, true);
    FCadre->resize(545, y);
    Imprimante()->SetContenu_Affichage(liste);
    if (ListeParametrable() != nullptr)
        ListeParametrable()->setVisible(liste);
    Redisposer();
}

// Copies FOptions to the controls without setting off their handlers, which would write the values
// back while the others are still being shown.
void TFicheImpConseilsListeSessionEtConseil::MontrerOptions()
{
    CocherSansEvenement(*CheckBoxUneListeParProf, FOptions.UneListeParProf);
    // The entries start at 1 and their index at 0; a value of 0 or less would give no valid entry
    // and leaves the box as it is.
    if (FOptions.NbrePresidentParPage > 0)
        ComboBoxNbrePresidentParPage->setCurrentIndex(FOptions.NbrePresidentParPage - 1);
    CocherSansEvenement(*CheckBoxImprimerMatiereProf, FOptions.ImprimerMatiereProf);
    // No button stands for the other forms. The correction is made in FOptions itself, so 9 is
    // also what gets saved next; for the other kinds of print the stored value is left alone.
    if (Genre() == GenreImpressionConseil::Convocation && FOptions.LibelleProfesseur != 6 &&
        FOptions.LibelleProfesseur != 7 && FOptions.LibelleProfesseur != 9)
        FOptions.LibelleProfesseur = 9;
    CocherRadioSansEvenement(*RBCivNomInitial, FOptions.LibelleProfesseur == 6);
    CocherRadioSansEvenement(*RBCivNom, FOptions.LibelleProfesseur == 7);
    CocherRadioSansEvenement(*RBCivPrenomNom, FOptions.LibelleProfesseur == 9);
    CocherRadioSansEvenement(*RadioButtonDateChiffree, FOptions.DateChiffree);
    CocherRadioSansEvenement(*RadioButtonDateLettree, !FOptions.DateChiffree);
    CocherSansEvenement(*CheckBoxDateAvecLibelleDuJour, FOptions.DateAvecLibelleDuJour);
}

void TFicheImpConseilsListeSessionEtConseil::ChargerOptionsFiche(TProprietes& p)
{
    // Read into a local set first, a missing entry taking the default given here, then put in
    // place in one go before the controls are updated.
    TOptionsImpConseils o;
    o.UneListeParProf = p.LireBooleen("Bool_UneListeParProfConseil", false);
    // Brings a stored value back into what the box offers: 0 gives 1 and 25 gives 10.
    o.NbrePresidentParPage = std::clamp(p.LireEntier("Card_NbrePresidentParPageConseil", 6), 1, 10);
    o.ImprimerMatiereProf = p.LireBooleen("Bool_ImprimerMatiereProfConseil", true);
    // 0 to 8 name a sort column; 9 is let through and means that PreparerLignes keeps the sort of
    // the screen.
    o.ChampsDuTri = std::clamp(p.LireEntier("ChampsDuTriImpressionConseil", 1), 0, 9);
    o.DateChiffree = p.LireBooleen("Bool_DateChiffree", true);
    o.DateAvecLibelleDuJour = p.LireBooleen("Bool_DateAvecLibelleDuJour", false);
    o.LibelleProfesseur = p.LireEntier("U_LibelleProfesseur", 9);
    FOptions = o;
    MontrerOptions();
    Disposer();
}

// The names must be those ChargerOptionsFiche reads, or the option would come back with its
// default.
void TFicheImpConseilsListeSessionEtConseil::EnregistrerOptionsFiche(TProprietes& p)
{
    p.Ajouter("Bool_UneListeParProfConseil", ValeurBooleen(FOptions.UneListeParProf));
    p.Ajouter("Card_NbrePresidentParPageConseil", ValeurEntier(FOptions.NbrePresidentParPage));
    p.Ajouter("Bool_ImprimerMatiereProfConseil", ValeurBooleen(FOptions.ImprimerMatiereProf));
    p.Ajouter("ChampsDuTriImpressionConseil", ValeurEntier(FOptions.ChampsDuTri));
    p.Ajouter("Bool_DateChiffree", ValeurBooleen(FOptions.DateChiffree));
    p.Ajouter("Bool_DateAvecLibelleDuJour", ValeurBooleen(FOptions.DateAvecLibelleDuJour));
    p.Ajouter("U_LibelleProfesseur", ValeurEntier(FOptions.LibelleProfesseur));
}

// The three counts go with the choices 0, 1 and 2 of ConseilsImprimes: the selected councils, the
// extracted ones and the whole session.
void TFicheImpConseilsListeSessionEtConseil::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    std::vector<uint32_t> choisis;
    SauverSelectionConseils(choisis);
    selection = int32_t(choisis.size());
    const uint32_t session = SessionConseilCourante();
    extraction = int32_t(NombreConseilsExtraitsDeSession(session));
    tout = int32_t(NombreConseilsDeSession(session));
}

void TFicheImpConseilsListeSessionEtConseil::PreparerImpression()
{
    TQRVCLReport& r = Rapport();
    // Read once for the whole print, so the rows are drawn alike to the end.
    FNoirEtBlanc = Imprimante()->ImprimerNoirEtBlanc();
    const int32_t genre = Genre();
    // Lists per teacher have three fixed rows: the teacher's name from row 0 and the column titles
    // on row 2. The other prints have a single one. DessinerListe tests for these same row
    // numbers.
    r.LignesFixes = genre == GenreImpressionConseil::Liste && FOptions.UneListeParProf ? 3 : 1;
    // For the table 1.8 is the height from which PreparerTableauConseils starts, and it may lower
    // it afterwards.
    r.CoeffHauteurLigne = genre == GenreImpressionConseil::Tableau ? 1.8 : 1.2;
    FRefusees = false;
}

double TFicheImpConseilsListeSessionEtConseil::MesurerTexte(const std::string& texte)
{
    QFont police(QString::fromStdString(Rapport().PoliceNom));
    // Qt requires a size above 0, hence the floor of 1.
    police.setPointSizeF(std::max(1, Rapport().PoliceTaille));
    // Points to tenths of a millimetre.
    return QFontMetricsF(police).horizontalAdvance(QString::fromStdString(texte)) *
           (72.0 / QFontMetricsF(police).fontDpi()) * 254.0 / 72.0;
}

// The factor from column widths in the on-screen list to tenths of a millimetre on paper: a
// printable width of 190 for a zone of 760 gives 2.5, so a column of 100 prints at 250. Without a
// list or with an empty zone it is 1, which avoids dividing by zero.
double TFicheImpConseilsListeSessionEtConseil::EchelleChoix() const
{
    TQxSkinListeParametrable* choix = ListeParametrable();
    return choix != nullptr && choix->LargeurZone() > 0 ? double(choix->LargeurImprimable()) / choix->LargeurZone() * 10 : 1.0;
}

// The height must be set before the capacity is calculated, and it stays set: the last call
// decides the height at which the report prints.
uint32_t TFicheImpConseilsListeSessionEtConseil::CapaciteA(double coefficient)
{
    TQRVCLReport& r = Rapport();
    r.CoeffHauteurLigne = coefficient;
    r.CalculerCapacitePageSansControle();
    return r.LignesParPage;
}

// Builds the rows of the kind chosen, keeps them in the window for drawing and returns their
// number, fillers included. 0 also covers a table that cannot be printed, with FRefusees then set.
uint32_t TFicheImpConseilsListeSessionEtConseil::PreparerLignes()
{
    TQRVCLReport& r = Rapport();
    TQxSkinImprimante* imprimante = Imprimante();
    const int32_t choix = imprimante->RessourceSelection() ? 0 : imprimante->RessourceExtraction() ? 1 : 2;
    const auto mesure = [this](const std::string& t) { return MesurerTexte(t); };
    std::vector<uint32_t> selection;
    // Taken before the sort is touched. It serves to filter the councils and, for the list, to put
    // the selection back afterwards.
    SauverSelectionConseils(selection);
    switch (Genre()) {
    case GenreImpressionConseil::Liste: {
        const uint32_t courant = XiNumeroCourant(cadre::Handle(TableConseilDeClasse));
        // The council list follows the print's sort for the time of the print, whatever happens.
        struct TRetablir {
            std::string Colonne;
            std::vector<uint32_t> Selection;
            uint32_t Courant;
            ~TRetablir()
            {
                // The sort column comes first, then the values that follow from it, then the
                // display; the selection and the current council are set last, on the list already
                // back in its order. As a destructor this runs on an exception too, and after the
                // rows are built.
                ModifierColonneTriConseils(Colonne);
                RecalculerValeursTri();
                if (TListeConseilsSession* liste = ListeConseilsAffichee())
                    liste->Rafraichir(0, false);
                RestaurerSelectionConseils(Selection);
                if (Courant != 0)
                    LireConseil(Courant);
            }
        } retablir{ColonneTriConseils(), selection, courant};
        // The option counts from 0 and the columns are named from "1": option 3 sorts by column
        // "4". ConseilsImprimes ranks on ValeurTri, so the values must be recalculated before it
        // is called.
        if (FOptions.ChampsDuTri >= 0 && FOptions.ChampsDuTri <= 8) {
            ModifierColonneTriConseils(std::to_string(FOptions.ChampsDuTri + 1));
            RecalculerValeursTri();
        }
        FLignesListe = ConstruireListeConseils(ConseilsImprimes(choix, selection), FOptions, r.LignesParPage, mesure,
                                               EchelleChoix());
        return uint32_t(FLignesListe.size());
    }
    case GenreImpressionConseil::Tableau: {
        FDonneesTableau = LireDonneesTableauConseils(ConseilsImprimes(choix, selection), FOptions);
        FLignesTableau = PreparerTableauConseils(*FDonneesTableau, FOptions,
                                                 [this](double c) { return CapaciteA(c); }, FCoefficient);
        // Makes sure that the report stands at the height the rows were laid out for.
        CapaciteA(FCoefficient);
        // The page measures are multiplied by 10 to reach the tenths that `mesure` works in. A
        // refusal here means that none of the chosen councils is placed, as a measuring function
        // is given.
        if (!CalculerLargeursTableau(*FDonneesTableau, FLignesTableau, FOptions, mesure,
                                     (r.PageLargeur - r.MargeGauche - r.MargeDroite) * 10, FLargeurs)) {
            FRefusees = true;
            AfficherMessage(true, TraduireCle("FicImpConseilsListeSessionEtConseilMsgConseilsNonPlaces"),
                            TraduireCle("WinImpressionImpressionImpossible"), true, 0, BoutonsMessage::OK, 0);
            return 0;
        }
        return uint32_t(FLignesTableau.size());
    }
    default:
        // Convocations have a fixed line height, so the capacity the report has now is used as it
        // is.
        FLignesConvocation = ConstruireConvocations(ConseilsImprimes(choix, selection), FOptions, r.LignesParPage);
        return uint32_t(FLignesConvocation.size());
    }
}

// The current row goes back to 0 even when GarderLignes asks to keep the rows, so that a new pass
// over them starts from the beginning.
void TFicheImpConseilsListeSessionEtConseil::LibererLignes()
{
    FLigneCourante = 0;
    if (GarderLignes)
        return;
    FLignesListe.clear();
    FLignesTableau.clear();
    FLignesConvocation.clear();
    FDonneesTableau.reset();
}

// Gives the band its columns, each with a function that draws its cells. For the table it must
// follow PreparerLignes, which leaves the data and the widths used here.
void TFicheImpConseilsListeSessionEtConseil::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    switch (Genre()) {
    case GenreImpressionConseil::Liste: {
        TQxSkinListeParametrable* choix = ListeParametrable();
        if (choix == nullptr)
            return;
        // One past the last index stands for "none yet".
        FPremiereColonneListe = NombreColonnesConseils;
        for (int32_t i = 1; i <= choix->NombreColonnesImprimables(); ++i) {
            const std::string nom = choix->TitreColonne(i);
            const size_t colonne = IndiceColonneConseil(nom);
            // The index alone does not prove that the name is a council column, so one that does
            // not match is skipped rather than drawn with another column's content.
            if (ColonnesImpressionConseils()[colonne].Nom != nom)
                continue;
            // The first column kept, in the user's order, is the one that writes the teacher's
            // name over the whole width.
            if (FPremiereColonneListe == NombreColonnesConseils)
                FPremiereColonneListe = colonne;
            bande.AjouterColonne(0, 255, choix->LargeurColonne(i),
                                 [this, colonne](TQRVCLBande& b, uint32_t ligne, TEtatLigne& etat, QPainter& canevas,
                                                 QRect& rect) { DessinerListe(b, ligne, etat, canevas, rect, colonne); });
        }
        return;
    }
    case GenreImpressionConseil::Tableau: {
        // The number of president columns is recalculated as it was for the widths, so the date,
        // the hour and these n columns fill no more than the width shared out. Without data just
        // the date and the hour are declared.
        const uint32_t n = FDonneesTableau ? NombreColonnesPresidents(*FDonneesTableau, FOptions) : 0;
        const double largeurs[2] = {FLargeurs.Date, FLargeurs.Heure};
        for (int32_t c = 0; c < int32_t(n) + 2; ++c)
            bande.AjouterColonne(0, 255, c < 2 ? largeurs[c] : FLargeurs.President,
                                 [this, c](TQRVCLBande& b, uint32_t ligne, TEtatLigne& etat, QPainter& canevas,
                                           QRect& rect) { DessinerTableau(b, ligne, etat, canevas, rect, c); });
        return;
    }
    default:
        // A single column over the printable width, times 10 for tenths; the layout inside it is
        // up to DessinerConvocation.
        bande.AjouterColonne(0, 255, Rapport().LargeurImprimable * 10,
                             [this](TQRVCLBande& b, uint32_t, TEtatLigne& etat, QPainter& canevas, QRect& rect) {
                                 DessinerConvocation(b, etat, canevas, rect);
                             });
    }
}

// Draws one cell. A council on two rows looks like one tall cell in each column except
// ProfPrincipal: the first row paints over both heights, and the second adds just its name and the
// lower borders.
void TFicheImpConseilsListeSessionEtConseil::DessinerListe(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat,
                                                           QPainter& canevas, QRect& rect, size_t colonne)
{
    namespace F = FormatTexteBande;
    namespace G = GenreLigneConseil;
    // Indexed by column, so the entries must stay in the order of ColonneConseil.
    static constexpr uint16_t Alignements[NombreColonnesConseils] = {F::Centre, F::Gauche, F::Centre, F::Droite, F::Droite,
                                                                      F::Droite, F::Droite, F::Gauche, F::Gauche, F::Gauche};
    const bool parProf = FOptions.UneListeParProf;
    // Paired with a restore on each way out, so the font and colours of one cell do not pass to
    // the next.
    canevas.save();
    if (etat.LigneFixe) {
        if (parProf && ligne == 0 && colonne == FPremiereColonneListe) {
            // The name comes from the row the report has reached. As each teacher's rows fill
            // whole pages, it holds for the entire page.
            if (FLigneCourante >= 1 && FLigneCourante <= FLignesListe.size()) {
                QRect zone = bande.RectCellules(rect, 1, bande.RecupereNombreColonnes(), 0, 2);
                bande.AppliquerPolice(canevas, clBlack, true, false);
                TQRVCLBande::EcrireTexte(canevas, zone,
                                         QString::fromStdString(NomCompletProfesseur(FLignesListe[FLigneCourante - 1].Professeur, 9)),
                                         F::Gauche | F::CentreVertical | F::LigneSeule, true, QStringLiteral("."));
            }
        } else if (ligne == (parProf ? 2u : 0u)) {
            bande.PeindreFond(canevas, rect, clSilver, true);
            bande.AppliquerPolice(canevas, clBlack, true, false);
            if (colonne == ColonneConseil::Couleur) {
                QRect carre = rect;
                TQRVCLReport::CarreCentre(carre, 0.875);
                Rapport().DessinerImage(canevas, carre, ImageRessource("PaletteDesCouleurs"), clSilver);
            } else {
                QString titre = QString::fromStdString(ColonnesImpressionConseils()[colonne].Titre);
                // Takes the first title that fits, from the full one to shorter and shorter ones;
                // the last is used without being measured, as nothing follows it.
                if (colonne == ColonneConseil::ProfPrincipal)
                    for (const char* cle : {"FicImpConseilsListeSessionEtConseilProfPrinc", "FicImpConseilsListeSessionEtConseilProfP",
                                            "FicImpConseilsListeSessionEtConseilPP"}) {
                        if (QFontMetrics(canevas.font()).horizontalAdvance(titre) <= rect.width() - 4)
                            break;
                        titre = TexteTraduit(cle);
                    }
                TQRVCLBande::EcrireTexte(canevas, rect, titre, F::Centre | F::CentreVertical | F::LigneSeule, true,
                                         QStringLiteral("."));
            }
            TQRVCLBande::TracerBordures(canevas, rect, BorduresBande::Toutes, clBlack);
        }
        canevas.restore();
        return;
    }
    // The rows added to fill a page, those without Remplie, leave blank paper, without borders.
    if (!etat.LigneLue || FLigneCourante < 1 || FLigneCourante > FLignesListe.size() || !FLignesListe[FLigneCourante - 1].Remplie) {
        canevas.restore();
        return;
    }
    const TLigneListeConseil& l = FLignesListe[FLigneCourante - 1];
    QRect cellule = rect;
    // From this row to the next, which ConstruireListeConseils writes straight after it.
    if (l.Genre == G::Premiere && colonne != ColonneConseil::ProfPrincipal)
        bande.RectLignes(cellule, int32_t(ligne), int32_t(ligne) + 1);
    const bool spanne = l.Genre == G::Seconde && colonne != ColonneConseil::ProfPrincipal;
    // A second row is not painted: white there would wipe out what the first row has already drawn
    // over both.
    if (l.Genre != G::Seconde)
        bande.PeindreFond(canevas, cellule, clWhite, true);
    if (!spanne) {
        bande.AppliquerPolice(canevas, FNoirEtBlanc ? clBlack : TColor(CouleurTexteEtatCours(l.Etat)), false, false);
        if (colonne == ColonneConseil::Etat) {
            // In black and white the report greys the pictures itself.
            static constexpr const char* Images[5] = {"EtatEnEchec", "VerrouRouge", "VerrouVert", "EtatPlace", "EtatNonPlace"};
            // The state is used as an index into the five pictures, so a higher value draws none.
            if (l.Etat < 5) {
                QRect carre = cellule;
                TQRVCLReport::CarreCentre(carre, 0.875);
                Rapport().DessinerImage(canevas, carre, ImageRessource(Images[l.Etat]), clWhite);
            }
        } else if (colonne == ColonneConseil::Couleur) {
            bande.PeindreFond(canevas, cellule, TColor(l.Couleur), true);
        } else {
            TQRVCLBande::EcrireTexte(canevas, cellule.adjusted(2, 0, -2, 0),
                                     QString::fromStdString(TexteLigneListeConseil(l, colonne)),
                                     uint16_t(Alignements[colonne] | F::CentreVertical | F::LigneSeule), true,
                                     QStringLiteral("."));
        }
    }
    // The first row goes without its bottom border and the second without its top one, so no line
    // cuts the council in two. The ProfPrincipal cells are closed on four sides, since they hold
    // two different names.
    const uint8_t bordures = l.Genre == G::Premiere   ? uint8_t(BorduresBande::Haut | BorduresBande::Droite | BorduresBande::Gauche)
                             : l.Genre == G::Seconde ? uint8_t(BorduresBande::Droite | BorduresBande::Bas | BorduresBande::Gauche)
                                                      : BorduresBande::Toutes;
    TQRVCLBande::TracerBordures(canevas, l.Genre == G::Premiere ? cellule : rect,
                                colonne == ColonneConseil::ProfPrincipal ? BorduresBande::Toutes : bordures, clBlack);
    canevas.restore();
}

// Draws one cell. The slot row draws for its extra rows too, so those need no drawing of their
// own.
void TFicheImpConseilsListeSessionEtConseil::DessinerTableau(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat,
                                                             QPainter& canevas, QRect& rect, int32_t colonne)
{
    namespace F = FormatTexteBande;
    namespace G = GenreLigneTableau;
    canevas.save();
    const auto titre = [&](const QRect& zone, const QString& texte) {
        bande.DessinerCellule(canevas, zone, texte, F::Centre | F::CentreVertical, BorduresBande::Toutes, clSilver, true,
                              false, clBlack, true);
    };
    if (etat.LigneFixe) {
        if (colonne == 0)
            titre(rect, TexteTraduit("FicImpConseilsListeSessionEtConseilDate"));
        else if (colonne == 1)
            titre(rect, TexteTraduit("FicImpConseilsListeSessionEtConseilHeure"));
        else if (colonne == 2 && FLigneCourante >= 1 && FLigneCourante <= FLignesTableau.size()) {
            // The real presidents of the page's header.
            const TLigneTableauConseil& entete = FLignesTableau[FLigneCourante - 1];
            int32_t reels = 0;
            for (const TCelluleTableauConseil& c : entete.Cellules)
                if (!c.HorsTableau)
                    ++reels;
            reels = std::min(reels, bande.RecupereNombreColonnes() - 2);
            // Written once, from the third column, over the columns that have a president. A last
            // block with 2 presidents gives columns 3 to 4. The count is limited to the columns
            // declared, after the date and the hour.
            if (reels > 0)
                titre(bande.RectCellules(rect, 3, reels + 2, int32_t(ligne)),
                      TexteTraduit("FicImpConseilsListeSessionEtConseilPresident"));
        }
        canevas.restore();
        return;
    }
    if (!etat.LigneLue || FLigneCourante < 1 || FLigneCourante > FLignesTableau.size()) {
        canevas.restore();
        return;
    }
    const TLigneTableauConseil& l = FLignesTableau[FLigneCourante - 1];
    // For the date and the hour the subtraction is negative and turns into a huge index, so k is
    // used just where the column is known to be 2 or more.
    const size_t k = size_t(colonne - 2);
    if (l.Genre == G::EnTete) {
        if (colonne >= 2 && k < l.Cellules.size() && !l.Cellules[k].HorsTableau && !l.Cellules[k].Morceaux.empty())
            titre(rect, QString::fromStdString(l.Cellules[k].Morceaux.front()));
    } else if (l.Genre == G::Creneau) {
        QRect zone = rect;
        // Down over the slot's extra rows and, for the date, up over the earlier slots of that
        // date. With LignesAuDessus at 3, row 8 covers rows 5 to 8. Each slot paints the date cell
        // again, taller, so the last one leaves a single cell for the group.
        bande.RectLignes(zone, int32_t(ligne) - (colonne == 0 ? int32_t(l.LignesAuDessus) : 0),
                         int32_t(ligne + l.LignesEnPlus));
        if (colonne <= 1) {
            bande.PeindreFond(canevas, zone, clWhite, true);
            TQRVCLBande::TracerBordures(canevas, zone, BorduresBande::Toutes, clBlack);
            QRect premiere = zone;
            // The text stays in the height of one row at the top of the merged cell, instead of
            // being centred over the whole.
            premiere.setHeight(rect.height());
            QString texte = QString::fromStdString(colonne == 0 ? l.DateLongue : l.Heure);
            // The long date gives way to the short one when it would not fit between the margins
            // of 2 on each side.
            if (colonne == 0 && QFontMetrics(canevas.font()).horizontalAdvance(texte) > premiere.width() - 4)
                texte = QString::fromStdString(l.DateCourte);
            bande.AppliquerPolice(canevas, clBlack, false, false);
            TQRVCLBande::EcrireTexte(canevas, premiere.adjusted(2, 0, -2, 0), texte, F::Gauche | F::CentreVertical | F::LigneSeule,
                                     true, QStringLiteral("."));
        } else if (k < l.Cellules.size() && !l.Cellules[k].HorsTableau) {
            bande.PeindreFond(canevas, zone, clWhite, true);
            TQRVCLBande::TracerBordures(canevas, zone, BorduresBande::Toutes, clBlack);
            bande.AppliquerPolice(canevas, clBlack, false, false);
            QRect piece = zone;
            // One piece per row height, from the top down. The slot has as many rows as its
            // fullest cell has pieces, so they stay inside the cell.
            piece.setHeight(rect.height());
            for (const std::string& m : l.Cellules[k].Morceaux) {
                TQRVCLBande::EcrireTexte(canevas, piece.adjusted(2, 0, -2, 0), QString::fromStdString(m),
                                         F::Gauche | F::CentreVertical | F::LigneSeule, true, QStringLiteral("."));
                piece.translate(0, rect.height());
            }
        }
    }
    canevas.restore();
}

void TFicheImpConseilsListeSessionEtConseil::DessinerConvocation(TQRVCLBande& bande, const TEtatLigne& etat,
                                                                 QPainter& canevas, QRect& rect)
{
    namespace F = FormatTexteBande;
    namespace G = GenreLigneConvocation;
    // These returns come before the painter is saved, so there is nothing to restore.
    if (!etat.LigneLue || FLigneCourante < 1 || FLigneCourante > FLignesConvocation.size())
        return;
    const TLigneConvocationConseil& l = FLignesConvocation[FLigneCourante - 1];
    if (l.Genre == G::Vide)
        return;
    canevas.save();
    if (l.Genre == G::Titre || l.Genre == G::SousTitre) {
        QFont police = canevas.font();
        // The title is 2 points larger than the text and the subtitles 1 point, starting from the
        // report's own size.
        police.setPointSize(Rapport().PoliceTaille + (l.Genre == G::Titre ? 2 : 1));
        canevas.setFont(police);
        bande.AppliquerPolice(canevas, clBlack, true, false);
        QRect zone = rect;
        // The larger title runs over into the next row, which the heading leaves blank for it.
        if (l.Genre == G::Titre)
            zone.setBottom(rect.bottom() + rect.height());
        const QString texte = QString::fromStdString(l.Libelle.empty() ? l.Texte : l.Libelle + " " + l.Texte);
        TQRVCLBande::EcrireTexte(canevas, zone, texte, F::Centre | F::Haut | F::LigneSeule, true, QStringLiteral("."));
    } else {
        bande.AppliquerPolice(canevas, clBlack, true, false);
        const QString libelle = QString::fromStdString(l.Libelle);
        if (l.Genre == G::PremierElement)
            TQRVCLBande::EcrireTexte(canevas, rect, libelle, F::Gauche | F::CentreVertical | F::LigneSeule, true, QStringLiteral("."));
        // The indent is the width of the label in bold plus four spaces, so it must be measured
        // before the font goes back to normal. It is applied on the rows that do not show the
        // label as well, which lines the names up below each other.
        const int32_t decalage = QFontMetrics(canevas.font()).horizontalAdvance(libelle + QStringLiteral("    "));
        bande.AppliquerPolice(canevas, clBlack, false, false);
        TQRVCLBande::EcrireTexte(canevas, rect.adjusted(decalage, 0, 0, 0), QString::fromStdString(l.Texte + l.Complement),
                                 F::Gauche | F::CentreVertical | F::LigneSeule, true, QStringLiteral("."));
    }
    canevas.restore();
}

// Registers the window's factory under its class name; the window itself is created when the
// factory is called. Until this has run, the printing commands cannot find it under that name.
void InscrireFicImpConseilsListeSessionEtConseil()
{
    InscrireFabriqueImpression("TFicheImpConseilsListeSessionEtConseil", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpConseilsListeSessionEtConseil>();
    });
}
