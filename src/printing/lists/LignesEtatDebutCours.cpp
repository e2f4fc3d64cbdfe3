/*
 * Turns each day's rows into print lines appended to one shared list, in which the list's size
 * modulo N tells how full the current page is. The rows are first read out of the list object into
 * plain texts, then a short-lived helper places them one by one, adding titles and blank lines as
 * pages fill. Each day begins and ends on a page boundary, so days can be added one after another
 * to the same lines.
 */
#include "printing/lists/LignesEtatDebutCours.h"

#include "framework/base/Dictionnaire.h"
#include "lists/EtatDebutCours.h"

#include <QtCore/QString>

namespace lignes_etat_debut_cours {

namespace T = TypeLigneDebutCours;
namespace G = GenreLigneEtatDebutCours;

std::string SansBlancs(const std::string& texte)
{
    const size_t debut = texte.find_first_not_of(" \t");
    // A text of blanks alone has no first character to cut from, so it gives an empty text.
    if (debut == std::string::npos)
        return {};
    return texte.substr(debut, texte.find_last_not_of(" \t") - debut + 1);
}

// A column title as the display names its column, with a capital (the display's teacher key is also the
// lower-case word of the slot rows' count).
std::string Titre(const char* nomColonne)
{
    QString t = QString::fromStdString(TitreColonneEtatDebutCours(nomColonne));
    if (!t.isEmpty())
        t[0] = t[0].toUpper();
    return t.toStdString();
}

// The lines a row needs left on the page, its own and those kept after it.
uint32_t Besoin(uint8_t genre)
{
    return genre == G::Creneau ? 4 : genre == G::Site ? 3 : 2;
}

// Places one day's rows. It keeps references to the lines, the day and the texts, so all three
// must outlive it, and nothing else should add lines while it works.
class TJour {
public:
    TJour(std::vector<TLigneDebutCoursImp>& lignes, uint32_t N, const TJourDebutCours& jour,
          const TTextesDebutCours& textes)
        : FLignes(lignes), FN(N), FJour(jour), FTextes(textes)
    {
    }

    uint32_t SurPage() const { return static_cast<uint32_t>(FLignes.size() % FN); }
    void Remplir()
    {
        while (SurPage() != 0)
            FLignes.push_back({});
    }
    // The title, a blank line under it (the title is drawn two lines high), then the column titles, or the
    // message when the day has no row.
    void Titre(bool suite)
    {
        TLigneDebutCoursImp t;
        t.Type = T::Date;
        // TexteCreneau is empty except with a page per slot, where it holds the hour and count of
        // the slot being printed, so that continued pages name the slot too.
        t.Titre = FJour.Titre + TexteCreneau + (suite ? " " + FTextes.Suite + " " : std::string());
        FLignes.push_back(std::move(t));
        FLignes.push_back({});
        TLigneDebutCoursImp c;
        if (FJour.Rangs.empty()) {
            c.Type = T::AucunCours;
            c.Heure = FTextes.AucunCours;
        } else {
            c.Type = T::Titres;
            c.Titre = FTextes.DerniereColonne;
            c.Heure = FTextes.Heure;
            c.Site = FTextes.Site;
            c.Salles = FTextes.Salles;
            c.Professeur = FTextes.Professeur;
        }
        FLignes.push_back(std::move(c));
    }
    void Rang(const TRangDebutCours& r)
    {
        // The previous row ended exactly at the foot of its page, so the new page needs its title
        // before anything else.
        if (SurPage() == 0)
            Titre(true);
        // With N = 30 and 26 lines used, 4 are left: a slot row moves to the next page, while a
        // site row stays. A title takes 3 lines, so at the minimum of 8 a slot row still has 5
        // left and fits right after it.
        if (FN - SurPage() <= Besoin(r.Genre)) {
            Remplir();
            Titre(true);
        }
        TLigneDebutCoursImp l;
        l.Type = r.Genre == G::Creneau ? T::Creneau : r.Genre == G::Site ? T::Site : T::Cours;
        l.Heure = r.Heure;
        l.Site = r.Site;
        l.Salles = r.Salles;
        l.Professeur = r.Professeur;
        FLignes.push_back(std::move(l));
        // The second line of a teacher row. The test above left at least 3 lines, so it falls on
        // the same page.
        if (r.Genre == G::Professeur)
            FLignes.push_back({});
    }

    std::string TexteCreneau;

private:
    std::vector<TLigneDebutCoursImp>& FLignes;
    uint32_t FN;
    const TJourDebutCours& FJour;
    const TTextesDebutCours& FTextes;
};

} // namespace lignes_etat_debut_cours
namespace ledc = lignes_etat_debut_cours;

TTextesDebutCours TextesDebutCours(const std::string& derniereColonne)
{
    TTextesDebutCours t;
    t.Heure = ledc::Titre("ColEtatDebutCoursHeure");
    t.Site = ledc::Titre("ColEtatDebutCoursSite");
    t.Salles = ledc::Titre("ColEtatDebutCoursSalles");
    t.Professeur = ledc::Titre("ColEtatDebutCoursProfesseur");
    t.DerniereColonne = derniereColonne;
    t.Suite = TraduireCle("FicImpEtatDebutCoursSuite");
    t.AucunCours = TraduireCle("FicImpEtatDebutCoursAucunCoursPlace");
    t.A = TraduireCle("WinConstA");
    return t;
}

std::vector<TRangDebutCours> RangsDebutCours(TEtatDebutCours& liste)
{
    namespace C = ColonneEtatDebutCours;
    std::vector<TRangDebutCours> rangs;
    rangs.reserve(liste.NombreLignes());
    for (uint32_t i = 1; i <= liste.NombreLignes(); ++i) {
        // Rows count from 1. TexteCellule takes no row number, so the row must be made current
        // before its texts are read; a row that cannot be reached is skipped.
        if (!liste.AccederLigne(i) || liste.LigneCourante() == nullptr)
            continue;
        rangs.push_back({liste.LigneCourante()->Genre, liste.TexteCellule(C::Heure), liste.TexteCellule(C::Site),
                         liste.TexteCellule(C::Salles), liste.TexteCellule(C::Professeur)});
    }
    return rangs;
}

void AjouterJourDebutCours(std::vector<TLigneDebutCoursImp>& lignes, uint32_t N, const TJourDebutCours& jour,
                           bool pageParCreneau, const TTextesDebutCours& textes)
{
    // N divides the line count below, so zero has to stop here.
    if (N == 0)
        return;
    ledc::TJour j(lignes, N, jour, textes);
    // Every day starts on a page of its own.
    j.Remplir();
    // A page per slot begins with the first slot's title: a day without any course prints nothing.
    if (!pageParCreneau)
        j.Titre(false);
    bool premier = true;
    for (const TRangDebutCours& r : jour.Rangs) {
        if (pageParCreneau && r.Genre == GenreLigneEtatDebutCours::Creneau) {
            // The first slot is already at the top of a page, thanks to the filling done before
            // the loop.
            if (!premier)
                j.Remplir();
            // Must be set before the title that prints it. The slot row's Professeur text supplies
            // the count, giving for example " à 8h00 - 12 professeurs".
            j.TexteCreneau = " " + ledc::SansBlancs(textes.A) + " " + ledc::SansBlancs(r.Heure) + " - " +
                             ledc::SansBlancs(r.Professeur);
            j.Titre(false);
        } else {
            j.Rang(r);
        }
        premier = false;
    }
    // Leaves a whole number of pages for the next day; it adds nothing when the day printed
    // nothing.
    j.Remplir();
}

std::vector<TLigneDebutCoursImp> LignesEtatDebutCours(const std::vector<TJourDebutCours>& jours, uint32_t N,
                                                      bool pageParCreneau, const TTextesDebutCours& textes)
{
    std::vector<TLigneDebutCoursImp> lignes;
    for (const TJourDebutCours& j : jours)
        AjouterJourDebutCours(lignes, N, j, pageParCreneau, textes);
    return lignes;
}
