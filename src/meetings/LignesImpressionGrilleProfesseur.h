#pragma once

// The rows of the teachers' meeting timetable print, without windows: for each chosen teacher, pages of a title
// row, the introduction on the first, a body row (the hour grid of the page's hours or a part of the list of his
// placed meetings) and, in the grid coloured by wish, the legend. The geometry of the grid's pages and blocks.

#include "framework/services/UtilitairesCouleur.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TypeLigneGrilleProfesseur {
constexpr uint8_t Blanc = 0, Titre = 1, Corps = 2, Legende = 3;
} // namespace TypeLigneGrilleProfesseur

struct TLigneImpGrilleProfesseur {
    uint32_t NumeroLigne = 0;
    uint8_t TypeLigne = TypeLigneGrilleProfesseur::Blanc;
    // The teacher's civility, first name and name.
    std::string Texte;
    uint32_t Professeur = 0;
    // The page of the teacher's timetable, from 1, and their count.
    int32_t NumeroBloc = 1;
    int32_t NombreBlocs = 1;
    // In the list, the body row's first meeting (from 0) of the teacher's placed meetings by start.
    uint32_t PremiereRencontre = 0;
};

struct TOptionsImpGrilleProfesseur {
    bool EnGrille = false;
    bool Desiderata = true;
    bool OccuperEspace = true;
    int32_t HeuresParPage = 5;
    bool BTexteIntroduction = true;
    std::string TexteIntroduction;
    bool ClasseEleve = false;
    bool AvecPlanningsVides = true;
    // The lines the report counts in the introduction text.
    uint32_t LignesIntroduction = 0;
    bool Portrait = false;
};

// Which teachers get their rows: those with an e-mail address, those without, or all.
enum class FiltreProfesseursGrille { Tous, AvecAdresse, SansAdresse };

// Below this a page has no room for a title row, a body row and the legend's four rows.
constexpr uint32_t LignesMinimumGrilleProfesseur = 6;

// The rows for the teachers, in their order, on pages of N rows; the teacher table's position comes back, also on
// failure. The desiderata colouring is off in the list.
std::vector<TLigneImpGrilleProfesseur> LignesImpressionGrilleProfesseur(const std::vector<uint32_t>& professeurs,
                                                                        const TOptionsImpGrilleProfesseur& options,
                                                                        uint32_t N,
                                                                        FiltreProfesseursGrille filtre =
                                                                            FiltreProfesseursGrille::Tous);

// The rows the first page gives the title and the introduction: (lines + 1) · intro + 3.
uint32_t LignesEnTeteGrilleProfesseur(const TOptionsImpGrilleProfesseur& options);
// The grid pages of a session: ceil((start mod 60 + length) / (hours per page · 60)).
int32_t PagesGrilleProfesseur(int32_t debut, int32_t duree, int32_t heuresParPage);
// The list pages of m meetings on pages of N rows, T the first page's heading rows.
int32_t PagesListeProfesseur(uint32_t m, uint32_t N, uint32_t T);
// The meetings a list page shows: the first page after its heading, the others after their title row.
uint32_t RencontresParPageListe(uint32_t N, uint32_t T, bool premiere);

// The teacher's placed meetings of the session by start (equal starts in the session's order).
std::vector<uint32_t> RencontresPlaceesParDebut(uint32_t session, uint32_t professeur);

// ---- The hour grid -------------------------------------------------------------------------------------------

// Page p (from 1) of n: its first minute of the day and its hours (the last page to the session's end rounded up
// to the hour).
struct TPageGrilleProfesseur {
    int32_t PremiereMinute = 0;
    int32_t Heures = 0;
};
TPageGrilleProfesseur PageGrilleProfesseur(int32_t debut, int32_t duree, int32_t heuresParPage, int32_t page);
// The hour columns the width is shared by: the hours per page, or the session's whole hours when widening and
// fewer; without widening at least 4 in portrait, 6 in landscape.
int32_t ColonnesLargeurGrille(int32_t debut, int32_t duree, int32_t heuresParPage, bool occuperEspace,
                              bool portrait);

// The part of a meeting [place, place + duree) a page shows: its hour column (from 0), the minute it starts at
// in that hour and its minutes (it may run below the hour's 60 rows); none when it misses the page. A meeting
// over a page's end shows on each page it covers, clipped to it.
struct TBlocGrilleProfesseur {
    bool Visible = false;
    int32_t Colonne = 0;
    int32_t Minute = 0;
    int32_t Duree = 0;
};
TBlocGrilleProfesseur BlocGrilleProfesseur(const TPageGrilleProfesseur& page, int32_t place, int32_t duree);

// The fill of a wish level as the print shows it (0x00BBGGRR): in the grey palette F white, S button face, P
// grey, X black; 0x1FFFFFFF for another level.
TColor CouleurVoeuImpression(uint8_t voeu, bool gris);
// A block without wish colouring.
TColor CouleurBlocSansVoeu(bool gris);
