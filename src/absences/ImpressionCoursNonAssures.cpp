/*
 * Turns the absence summary into the lines of a printed list and keeps the one table of its print
 * columns. ConstruireLignesImpression walks the summary in its order, passes each visible row to
 * LigneDeRang and repeats the heading of LigneEntete page by page. The column table starts from
 * Defauts; stored preferences, the availability of sites and reasons, and a choice of columns then
 * change the state and order of its entries in place. ColonnesImprimeesAbsences reads the result
 * to tell which columns are printed, in what order and how wide.
 */
#include "absences/ImpressionCoursNonAssures.h"

#include "absences/ResumeAbsences.h"
#include "absences/WinMotifAbsence.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Streams.h"
#include "framework/base/Octets.h"
#include "framework/base/Serialisation.h"
#include "framework/containers/ScalairesTableaux.h"
#include "framework/base/Dictionnaire.h"
#include "settings/ColonnesImpressionPreferences.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <cmath>

namespace impression_cours_non_assures {

// Titre and TitreCourt are dictionary keys, not texts. Nom is what stored records are matched on,
// so a renamed column no longer finds its saved state and order.
struct TDefaut {
    const char* Nom;
    uint32_t Largeur;
    const char* Titre;
    const char* TitreCourt; // nullptr: the long title
};
// The position in the table gives the default order, from 1 to 13. The widths are relative: they
// add up to 220 and are scaled to the usable width when printing.
constexpr TDefaut Defauts[13] = {
    {"ColAbsMois", 10, "FicrsabsMois", nullptr},
    {"ColAbsJour", 7, "FicrsabsJour", nullptr},
    {"ColAbsDate", 17, "FicrsabsDate", nullptr},
    {"ColAbsDebut", 10, "FicrsabsDebutCours", nullptr},
    {"ColAbsDuree", 12, "WinColonDureeLong", "WinColonDureeCourt"},
    {"ColAbsCouleur", 7, "WinColonCouleurLong", "WinColonCouleurCourt"},
    {"ColAbsProf", 30, "WinColonProfLong", "WinColonProfCourt"},
    {"ColAbsMatiere", 30, "WinColonMatiereLong", "WinColonMatiereCourt"},
    {"ColAbsClasse", 15, "WinColonClasseLong", "WinColonClasseCourt"},
    {"ColAbsSite", 20, "WinColonSiteLong", "WinColonSiteCourt"},
    {"ColAbsMotif", 35, "FicrsabsMotif", nullptr},
    {"ColAbsStatut", 7, "WinColonStaLong", "FicrsabsStatut"},
    {"ColAbsRemplace", 20, "FicrsabsRemplacant", "FicrsabsRemplacantCourt"},
};

constexpr size_t TexteMax = 50;

// The summary's list column whose text a subtotal line shows, and where it goes in the line.
struct TColonneTri {
    const char* Colonne;
    size_t Texte;
};
// The status, subject colour and reason columns are absent because they also set a flag or a
// colour; RemplirColonneDeTri treats them apart.
constexpr TColonneTri ColonnesTri[] = {
    {"ColMois", TexteImpressionAbsence::Mois},         {"ColJour", TexteImpressionAbsence::Jour},
    {"ColDate", TexteImpressionAbsence::Date},         {"ColDebutCours", TexteImpressionAbsence::Debut},
    {"ColDureeCours", TexteImpressionAbsence::Duree},  {"ColNomProf", TexteImpressionAbsence::Professeur},
    {"ColLibelleMatiere", TexteImpressionAbsence::Matiere}, {"ColNomClasse", TexteImpressionAbsence::Classes},
    {"ColNomSite", TexteImpressionAbsence::Site},      {"ColRemplacant", TexteImpressionAbsence::Remplacant},
};

// Reason 0 gives an empty text; otherwise any non-zero status of the reason selects the first key,
// and zero the second.
std::string TexteStatut(uint32_t motif)
{
    if (motif == 0)
        return {};
    return TraduireCle(StatutMotifAbsence(motif) != 0 ? "FicImpAbsencesCoursNonAssuresStPerso"
                                                       : "FicImpAbsencesCoursNonAssuresStAdmin");
}

// Call it after the level's colour is set: for the subject colour and reason columns it replaces
// that colour with the row's own. An unknown column name leaves the line as it is.
void RemplirColonneDeTri(const TLigneResumeAbsence& r, const std::string& colonne, TLigneImpressionAbsence& l)
{
    for (const TColonneTri& c : ColonnesTri)
        if (colonne == c.Colonne) {
            l.Textes[c.Texte] = TexteColonneResume(r, colonne);
            return;
        }
    if (colonne == "ColStatutMotif") {
        l.Textes[TexteImpressionAbsence::Statut] = TexteStatut(r.Motif);
        l.StatutEnImage = true;
    } else if (colonne == "ColCouleurMatiere")
        l.CouleurDeMatiere = r.Couleur;
    else if (colonne == "ColNomMotif") {
        l.Textes[TexteImpressionAbsence::Motif] = TexteMotifResume(r);
        l.CouleurDeMotif = CouleurMotifAbsence(r.Motif);
    }
}

TLigneImpressionAbsence LigneEntete(uint32_t numero)
{
    // Key i goes into text slot i, so this order must follow the TexteImpressionAbsence constants.
    // There are twelve keys for thirteen columns because the colour column has no text.
    static constexpr const char* Cles[12] = {"FicrsabsMois",       "FicrsabsJour",    "FicrsabsDate",
                                             "FicrsabsDebutCours", "FicrsabsDureeCours", "WinConstProfesseur",
                                             "WinConstMatiere",    "WinConstClasse",  "FicrsabsSite",
                                             "FicrsabsMotif",      "FicrsabsStatut",  "FicrsabsRemplacant"};
    TLigneImpressionAbsence l;
    l.NumeroLigne = numero;
    l.Genre = 0;
    for (size_t i = 0; i < 12; ++i)
        l.Textes[i] = TraduireCle(Cles[i]);
    l.Gras = true;
    l.CouleurFond = 0xC0C0C0;
    return l;
}

TLigneImpressionAbsence LigneDeRang(const TLigneResumeAbsence& r, uint32_t numero, const TCouleursNiveauxImpression& couleurs)
{
    namespace T = TexteImpressionAbsence;
    TLigneImpressionAbsence l;
    l.NumeroLigne = numero;
    l.Genre = 1;
    // Filled before the kinds of row are told apart, so subtotals and the total carry their
    // duration too.
    l.Textes[T::Duree] = TexteDureeResume(r);
    const TEtatResumeAbsences& etat = EtatResumeAbsences();
    // Subject and reason colours take the background's value, so that they do not stand out on a
    // subtotal or total line.
    auto niveau = [&](uint32_t couleur) {
        l.Gras = true;
        l.CouleurFond = l.CouleurDeMatiere = l.CouleurDeMotif = couleur;
    };
    if (r.EstTotal()) {
        niveau(couleurs.Total);
        l.CouleurTexte = 0xFFFFFF;
    } else if (r.EstCumul1()) {
        niveau(couleurs.Cumul1);
        RemplirColonneDeTri(r, etat.ColonneTri1, l);
    } else if (r.EstCumul2()) {
        niveau(couleurs.Cumul2);
        RemplirColonneDeTri(r, etat.ColonneTri2, l);
    } else {
        l.Textes[T::Mois] = TexteMoisResume(r);
        l.Textes[T::Jour] = TexteJourResume(r);
        l.Textes[T::Date] = TexteDateResume(r);
        l.Textes[T::Debut] = TexteDebutCoursResume(r);
        l.Textes[T::Professeur] = TexteProfesseurResume(r);
        l.Textes[T::Matiere] = TexteMatiereResume(r);
        l.Textes[T::Classes] = TexteClassesResume(r);
        l.Textes[T::Motif] = TexteMotifResume(r);
        l.Textes[T::Site] = TexteSiteResume(r);
        l.Textes[T::Remplacant] = TexteRemplacantResume(r);
        l.Textes[T::Statut] = TexteStatut(r.Motif);
        l.StatutEnImage = true;
        l.CouleurDeMatiere = r.Couleur;
        l.CouleurDeMotif = CouleurMotifAbsence(r.Motif);
        // In a co-taught row, the teacher of rank 0 gets the image on the left and the others do
        // not. A row with a teacher but no duration drops the image and is set in italics instead.
        if (r.CoEnseigne) {
            l.AvecImageCoEnseignement = true;
            l.ImageAGauche = r.RangProfesseur == 0;
            if (r.Professeur != 0 && r.Duree == 0) {
                l.AvecImageCoEnseignement = false;
                l.Italique = true;
            }
        }
        l.CarreMotif = !l.ImageAGauche;
    }
    // Done last so that the limit holds for every text, whichever branch filled it.
    for (std::string& t : l.Textes)
        t = octets::Utf8Prefix(t, TexteMax);
    return l;
}

// State 3 is the value ColonnesImprimeesAbsences requires, so every column starts out printable.
// Titles are translated here and cut with a limit of 20.
std::vector<TColonneImpressionAbsence> Defaut()
{
    std::vector<TColonneImpressionAbsence> colonnes;
    for (size_t i = 0; i < 13; ++i)
        colonnes.push_back({Defauts[i].Nom, 3, octets::Utf8Prefix(TraduireCle(Defauts[i].Titre), 20), uint32_t(i + 1),
                            Defauts[i].Largeur});
    return colonnes;
}

// The columns in the order of their names (the stored order).
std::vector<TColonneImpressionAbsence*> ParNom()
{
    // The pointers lead into the shared table, so use them before it is rebuilt.
    std::vector<TColonneImpressionAbsence*> v;
    for (TColonneImpressionAbsence& c : ColonnesAbsencesCoursNonAssures())
        v.push_back(&c);
    std::sort(v.begin(), v.end(), [](const auto* a, const auto* b) { return ComparerChainesSansCasse(a->Nom, b->Nom) < 0; });
    return v;
}

} // namespace impression_cours_non_assures

namespace icna = impression_cours_non_assures;

// Numbers run from 1 and count the headings. A summary without rows gives no line at all, while
// one whose rows are all hidden still gives the first heading.
std::vector<TLigneImpressionAbsence> ConstruireLignesImpression(const TResumeAbsences& resume, uint32_t lignesParPage,
                                                                const TCouleursNiveauxImpression& couleurs)
{
    std::vector<TLigneImpressionAbsence> lignes;
    if (resume.Lignes().empty())
        return lignes;
    const size_t n = resume.NombreVisibles();
    lignes.reserve(n + n / std::max<uint32_t>(lignesParPage, 1) + 2);
    lignes.push_back(icna::LigneEntete(1));
    size_t imprimees = 0;
    for (size_t i : resume.Ordre()) {
        const TLigneResumeAbsence& r = resume.Lignes()[i];
        if (!r.Visible)
            continue;
        lignes.push_back(icna::LigneDeRang(r, uint32_t(lignes.size() + 1), couleurs));
        ++imprimees;
        // A heading follows each full page only if rows remain, so none ends the list. With 3
        // lines per page and 4 rows: heading 1, rows 2 and 3, heading 4, rows 5 and 6, then
        // nothing. With 0 lines per page the first heading is the only one.
        if (lignesParPage > 0 && lignes.back().NumeroLigne % lignesParPage == 0 && imprimees < n)
            lignes.push_back(icna::LigneEntete(uint32_t(lignes.size() + 1)));
    }
    return lignes;
}

// Built on the first call, with the translations of that moment; later changes of language show
// only after the table is rebuilt.
std::vector<TColonneImpressionAbsence>& ColonnesAbsencesCoursNonAssures()
{
    static std::vector<TColonneImpressionAbsence> colonnes = icna::Defaut();
    return colonnes;
}

// Falls back to the long title's key when there is no short one; an unknown name gives an empty
// key. The comparison is case-sensitive.
std::string CleTitreCourtColonneAbsence(const std::string& nom)
{
    for (const icna::TDefaut& d : icna::Defauts)
        if (nom == d.Nom)
            return d.TitreCourt ? d.TitreCourt : d.Titre;
    return {};
}

void InitialiserColonnesAbsencesCoursNonAssures() { ColonnesAbsencesCoursNonAssures() = icna::Defaut(); }

namespace impression_cours_non_assures {
namespace {

TColonneImpressionPreferences Enregistrement(const TColonneImpressionAbsence& c)
{
    return {c.Nom, c.Etat, c.Titre, c.Ordre, c.Largeur};
}

} // namespace
} // namespace impression_cours_non_assures

std::array<uint8_t, TailleColonneImpressionAbsence> OctetsColonneImpression(const TColonneImpressionAbsence& c)
{
    return OctetsColonneImpressionPreferences(icna::Enregistrement(c));
}

// Stored records only adjust columns already in the table: names are matched without case and
// unknown ones are ignored. The stored title and width are not taken over.
bool LireColonnesAbsencesCoursNonAssures(TBinaryFormatterWithSize& flux)
{
    std::vector<TColonneImpressionAbsence>& colonnes = ColonnesAbsencesCoursNonAssures();
    return LireColonnesImpressionPreferences(flux, [&colonnes](const TColonneImpressionPreferences& lue) {
        for (TColonneImpressionAbsence& c : colonnes)
            if (ComparerChainesSansCasse(c.Nom, lue.Nom) == 0) {
                // Only the printed bit comes from the record; availability stays as the table has
                // it.
                c.Etat = uint8_t((c.Etat & ~EtatColonneImpression::Imprimee) | (lue.Etat & EtatColonneImpression::Imprimee));
                c.Ordre = lue.Ordre;
            }
    });
}

bool EcrireColonnesAbsencesCoursNonAssures(TBinaryFormatterWithSize& flux)
{
    std::vector<TColonneImpressionPreferences> enregistrements;
    for (const TColonneImpressionAbsence* c : icna::ParNom())
        enregistrements.push_back(icna::Enregistrement(*c));
    return EcrireColonnesImpressionPreferences(flux, enregistrements);
}

// The printed bit is left alone, so a column that becomes available again recovers its earlier
// choice.
void FixerDisponibiliteColonnesAbsences(bool sites, bool motifs)
{
    for (TColonneImpressionAbsence& c : ColonnesAbsencesCoursNonAssures()) {
        bool disponible = true;
        if (c.Nom == "ColAbsSite")
            disponible = sites;
        else if (c.Nom == "ColAbsMotif" || c.Nom == "ColAbsStatut")
            disponible = motifs;
        c.Etat = uint8_t((c.Etat & ~EtatColonneImpression::Disponible) | (disponible ? EtatColonneImpression::Disponible : 0));
    }
}

// Numbers the printed columns first, then the others, then the unavailable ones by name. With 5
// printed, 7 others and 1 unavailable, they get 1 to 5, 6 to 12 and 13. The two lists should
// together name each available column once, since one left out keeps its old order and state.
void AppliquerChoixColonnesAbsences(const std::vector<std::string>& imprimees, const std::vector<std::string>& autres)
{
    std::vector<TColonneImpressionAbsence>& colonnes = ColonnesAbsencesCoursNonAssures();
    std::vector<TColonneImpressionAbsence*> restantes;
    for (TColonneImpressionAbsence& c : colonnes)
        if (!(c.Etat & EtatColonneImpression::Disponible))
            restantes.push_back(&c);
    std::sort(restantes.begin(), restantes.end(),
              [](const auto* a, const auto* b) { return ComparerChainesSansCasse(a->Nom, b->Nom) < 0; });
    uint32_t ordre = 0;
    auto placer = [&](const std::string& nom, bool imprimee) {
        // Names of unavailable columns are skipped and use up no number.
        for (TColonneImpressionAbsence& c : colonnes)
            if (c.Nom == nom && (c.Etat & EtatColonneImpression::Disponible)) {
                c.Ordre = ++ordre;
                c.Etat = uint8_t((c.Etat & ~EtatColonneImpression::Imprimee) | (imprimee ? EtatColonneImpression::Imprimee : 0));
            }
    };
    for (const std::string& nom : imprimees)
        placer(nom, true);
    for (const std::string& nom : autres)
        placer(nom, false);
    for (TColonneImpressionAbsence* c : restantes)
        c->Ordre = ++ordre;
}

// Each result holds an index into the column table, not a position among the printed columns, and
// its scaled width.
std::vector<TColonneImprimeeAbsence> ColonnesImprimeesAbsences(bool noirEtBlanc, double largeurUtile)
{
    const std::vector<TColonneImpressionAbsence>& colonnes = ColonnesAbsencesCoursNonAssures();
    std::vector<size_t> ordre;
    uint32_t somme = 0;
    for (size_t i = 0; i < colonnes.size(); ++i) {
        const TColonneImpressionAbsence& c = colonnes[i];
        // The colour column is dropped before the widths are summed, so in black and white the
        // other columns share its space.
        if ((c.Etat & 3) != 3 || (noirEtBlanc && c.Nom == "ColAbsCouleur"))
            continue;
        ordre.push_back(i);
        somme += c.Largeur;
    }
    // Stable, so columns with equal order numbers keep their table order.
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) { return colonnes[a].Ordre < colonnes[b].Ordre; });
    // Makes the printed widths fill largeurUtile: with all default columns (220) and 440
    // available, the factor is 2 and a width of 30 becomes 60. The test avoids dividing by zero
    // when nothing is printed.
    const double facteur = somme == 0 ? 1.0 : largeurUtile / double(somme);
    std::vector<TColonneImprimeeAbsence> v;
    for (size_t i : ordre)
        v.push_back({i, colonnes[i].Largeur * facteur});
    return v;
}

std::string TexteEntetePeriodeAbsences(double debut, double fin)
{
    std::string texte = TraduireCle("FicRsAbsLabelDu") + " " + DateToStr(debut);
    // The whole part of a date is its day, so 45000.25 to 45000.75 shows one date and 45000.75 to
    // 45001.25 shows both.
    if (std::trunc(fin) != std::trunc(debut))
        texte += " " + TraduireCle("FicRsAbsLabelAu") + " " + DateToStr(fin);
    return texte;
}

void InscrireImpressionCoursNonAssures()
{
    VOK_UNITE_INSCRITE();
    // The defaults must be in place before preferences are read, because reading only updates
    // existing columns. The reset function rebuilds them whatever its argument.
    InitialiserColonnesAbsencesCoursNonAssures();
    InscrireProprietairePreferences(ItemPreferences::ImpressionCoursNonAssures,
                                    {[](TBinaryFormatterWithSize& flux) { return LireColonnesAbsencesCoursNonAssures(flux); },
                                     [](TBinaryFormatterWithSize& flux) { return EcrireColonnesAbsencesCoursNonAssures(flux); },
                                     [](bool) { InitialiserColonnesAbsencesCoursNonAssures(); }});
}
