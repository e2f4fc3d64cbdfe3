/*
 * Builds one flat list of typed rows that fills pages of N rows for the chosen teachers, and works
 * out the pages, columns and blocks of the hour grid. LignesImpressionGrilleProfesseur filters the
 * teachers and passes each one kept to a single TConstructeur, which adds title, heading blanks,
 * body and legend, then fills the page, so a teacher starts on a fresh page. The place on a page
 * is the row count modulo N, so rows are only ever appended. The grid functions count in minutes
 * of the day, with pages starting on a whole hour.
 */
#include "meetings/LignesImpressionGrilleProfesseur.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/services/UtilitairesCouleur.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/Professeurs.h"

#include <algorithm>

namespace lignes_impression_grille_professeur {
namespace {

namespace T = TypeLigneGrilleProfesseur;

class TConstructeur {
public:
    // N is raised to at least 1 because the page arithmetic divides by it. The options are kept by
    // reference and must outlive the builder.
    TConstructeur(const TOptionsImpGrilleProfesseur& o, uint32_t N) : O(o), N(std::max<uint32_t>(N, 1)) {}

    std::vector<TLigneImpGrilleProfesseur> Lignes;

    uint32_t Numero() const { return uint32_t(Lignes.size()); }
    // Gives 1 to N, never 0: with N = 40, 38 rows leave 2, but 40 rows leave 40, a whole new page.
    uint32_t Restantes() const { return N - Numero() % N; }
    // The previous row's teacher kept, as a new row of the table does.
    TLigneImpGrilleProfesseur& Nouvelle(uint8_t type = T::Blanc)
    {
        TLigneImpGrilleProfesseur l;
        l.NumeroLigne = Numero() + 1;
        l.TypeLigne = type;
        if (!Lignes.empty())
            l.Professeur = Lignes.back().Professeur;
        Lignes.push_back(std::move(l));
        // The reference points into Lignes and adding another row may invalidate it, so a caller
        // fills the row first.
        return Lignes.back();
    }
    void Blancs(uint32_t n)
    {
        for (uint32_t i = 0; i < n; ++i)
            Nouvelle();
    }
    void CompleterPage()
    {
        while (Numero() % N != 0)
            Nouvelle();
    }

    void Professeur(uint32_t professeur, uint32_t session)
    {
        const std::string nom = NomCompletProfesseur(professeur, 9);
        const uint32_t T0 = LignesEnTeteGrilleProfesseur(O);
        const bool grille = O.EnGrille;
        // Both counts are at least 1, so a teacher without placed meetings still gets a title and
        // a body row.
        const int32_t n =
            grille ? PagesGrilleProfesseur(DebutDeSession(session), DureeSession(session), O.HeuresParPage)
                   : PagesListeProfesseur(uint32_t(RencontresPlaceesParDebut(session, professeur).size()), N, T0);
        for (int32_t i = 1; i <= n; ++i) {
            TLigneImpGrilleProfesseur& titre = Nouvelle(T::Titre);
            titre.Texte = nom;
            // Nouvelle has copied the previous teacher, so the title sets the new one and the rows
            // after it inherit it.
            titre.Professeur = professeur;
            titre.NumeroBloc = i;
            titre.NombreBlocs = n;
            if (i == 1)
                Blancs(T0 - 1);
            TLigneImpGrilleProfesseur& corps = Nouvelle(T::Corps);
            corps.NumeroBloc = i;
            corps.NombreBlocs = n;
            // With N = 40 and T0 = 3 the first page takes 37 meetings and the next ones 39, so
            // page 3 starts at index 37 + 39 = 76.
            if (!grille && i > 1)
                corps.PremiereRencontre =
                    RencontresParPageListe(N, T0, true) + uint32_t(i - 2) * RencontresParPageListe(N, T0, false);
            // The legend in the page's last four rows, when they are still free.
            if (grille && O.Desiderata && Restantes() >= 4 && Numero() % N != 0) {
                // With N = 40, a second grid page has used 2 rows: blanks run to row 36, the
                // legend takes row 37 and three blanks end the page.
                while (Restantes() > 4)
                    Nouvelle();
                Nouvelle(T::Legende).NumeroBloc = i;
                Blancs(3);
            } else {
                // Also reached when the body ended exactly on the page: Restantes() is then N, and
                // without the modulo test the legend would open a page of its own.
                CompleterPage();
            }
        }
    }

private:
    const TOptionsImpGrilleProfesseur& O;
    const uint32_t N;
};

} // namespace
} // namespace lignes_impression_grille_professeur

namespace ligp = lignes_impression_grille_professeur;

uint32_t LignesEnTeteGrilleProfesseur(const TOptionsImpGrilleProfesseur& options)
{
    // An introduction of 4 lines gives 5 + 3 = 8 rows, none gives 3; the title row is among them.
    return (options.LignesIntroduction + 1) * (options.BTexteIntroduction ? 1 : 0) + 3;
}

int32_t PagesGrilleProfesseur(int32_t debut, int32_t duree, int32_t heuresParPage)
{
    // Pages start on the hour, so the minutes before the start count too: 8:30 (510) for 300
    // minutes at 5 hours a page is 330 minutes, hence 2 pages.
    const int32_t page = std::max(1, heuresParPage) * 60;
    return std::max(1, (debut % 60 + duree + page - 1) / page);
}

uint32_t RencontresParPageListe(uint32_t N, uint32_t T, bool premiere)
{
    if (premiere)
        return N > T ? N - T : 0;
    return N > 1 ? N - 1 : 0;
}

int32_t PagesListeProfesseur(uint32_t m, uint32_t N, uint32_t T)
{
    const uint32_t premiere = RencontresParPageListe(N, T, true), suivantes = RencontresParPageListe(N, T, false);
    // The second test also prevents a division by zero when N is 1 or less.
    if (m <= premiere || suivantes == 0)
        return 1;
    // For m = 100, N = 40 and T = 3: 63 meetings remain after the first 37, which takes 2 more
    // pages of 39, 3 in all.
    return int32_t(1 + (m - premiere + suivantes - 1) / suivantes);
}

std::vector<uint32_t> RencontresPlaceesParDebut(uint32_t session, uint32_t professeur)
{
    std::vector<uint32_t> rencontres = RencontresDuProfesseurDansSession(session, professeur, true);
    std::erase_if(rencontres, [](uint32_t r) { return !EtatPlace(EtatDeRencontre(r)); });
    // The page split indexes this order through PremiereRencontre; the stable sort keeps equal
    // starts in the order received.
    std::stable_sort(rencontres.begin(), rencontres.end(),
                     [](uint32_t a, uint32_t b) { return PlaceRencontre(a) < PlaceRencontre(b); });
    return rencontres;
}

std::vector<TLigneImpGrilleProfesseur> LignesImpressionGrilleProfesseur(const std::vector<uint32_t>& professeurs,
                                                                        const TOptionsImpGrilleProfesseur& options,
                                                                        uint32_t N, FiltreProfesseursGrille filtre)
{
    // A local copy, since the list mode switches the wish colouring off; it is declared before the
    // builder that refers to it.
    TOptionsImpGrilleProfesseur o = options;
    if (!o.EnGrille)
        o.Desiderata = false;
    ligp::TConstructeur c(o, N);
    void* table = cadre::Handle(TableProfesseur);
    XiPositionGuard garde(table);
    const uint32_t session = SessionRencontreCourante();
    for (uint32_t professeur : professeurs) {
        // A teacher whose record cannot be read is skipped and gets no rows.
        if (!XiLireArticle(table, professeur))
            continue;
        if (!o.AvecPlanningsVides && RencontresPlaceesParDebut(session, professeur).empty())
            continue;
        const bool adresse = !EMailProfesseur(professeur).empty();
        if ((filtre == FiltreProfesseursGrille::AvecAdresse && !adresse) ||
            (filtre == FiltreProfesseursGrille::SansAdresse && adresse))
            continue;
        c.Professeur(professeur, session);
    }
    // A member of a local object is not moved implicitly on return, so without std::move the whole
    // vector would be copied.
    return std::move(c.Lignes);
}

TPageGrilleProfesseur PageGrilleProfesseur(int32_t debut, int32_t duree, int32_t heuresParPage, int32_t page)
{
    const int32_t hpp = std::max(1, heuresParPage);
    TPageGrilleProfesseur p;
    p.PremiereMinute = debut - debut % 60 + hpp * 60 * (page - 1);
    p.Heures = hpp;
    if (page >= PagesGrilleProfesseur(debut, duree, hpp)) {
        // The last page stops at the session's end rounded up to the hour: 8:30 for 300 minutes
        // ends at 13:30, so page 2 starts at 780, ends at 840 and has 1 hour.
        const int32_t fin = (debut + duree + 59) / 60 * 60;
        p.Heures = std::max(1, (fin - p.PremiereMinute) / 60);
    }
    return p;
}

int32_t ColonnesLargeurGrille(int32_t debut, int32_t duree, int32_t heuresParPage, bool occuperEspace, bool portrait)
{
    // When widening, a short session is rounded out to whole hours at both ends: 8:30 to 11:00
    // with 5 hours a page gives 3 columns.
    const int32_t fin = debut + duree;
    if (occuperEspace) {
        if ((fin % 60 + duree + debut % 60) / 60 < heuresParPage)
            return std::max(1, ((60 - fin % 60) % 60 + duree + debut % 60) / 60);
        return std::max(1, heuresParPage);
    }
    return std::max(heuresParPage, portrait ? 4 : 6);
}

TBlocGrilleProfesseur BlocGrilleProfesseur(const TPageGrilleProfesseur& page, int32_t place, int32_t duree)
{
    TBlocGrilleProfesseur b;
    const int32_t debutPage = page.PremiereMinute, finPage = page.PremiereMinute + 60 * page.Heures;
    const int32_t debut = std::max(place, debutPage), fin = std::min(place + duree, finPage);
    // A meeting that only touches the page's edge has no minutes on it and stays invisible.
    if (fin <= debut)
        return b;
    b.Visible = true;
    // On a page from 480 to 780, a meeting at 770 for 30 minutes gets column 4, minute 50, length
    // 10; the page from 780 shows its other 20 minutes at column 0, minute 0.
    b.Colonne = (debut - debutPage) / 60;
    b.Minute = (debut - debutPage) % 60;
    b.Duree = fin - debut;
    return b;
}

TColor CouleurVoeuImpression(uint8_t voeu, bool gris)
{
    // Tested before the palette is chosen, so an unknown level gives clNone in colour as in grey
    // and never indexes the table.
    if (voeu > VoeuRencontre::PasDeRencontre)
        return clNone;
    if (!gris)
        return TColor(CouleurVoeu(voeu));
    static constexpr TColor grises[4] = {clWhite, clBtnFace, 0x808080, clBlack};
    return grises[voeu];
}

TColor CouleurBlocSansVoeu(bool gris) { return gris ? clBtnFace : 0x02AFFFFF; }
