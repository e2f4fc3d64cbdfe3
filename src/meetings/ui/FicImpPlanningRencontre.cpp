/*
 * Turns the planning display's columns into a list of typed print lines and paints each of them
 * cell by cell. Loading the options fills the two per-page values and then the boxes; a click on
 * print button 1 or 2 settles the grey palette and hands over to the base class. DisposerLignes
 * builds the lines, DefinirColonnes sets the scale column and the teacher columns, and
 * DessinerCellule picks the drawing by line kind. The scale and the teachers' grids are drawn by
 * separate methods and stay level because both get the same whole pixel height per minute and
 * derive the page's start from the block number. The session is fixed at construction, while the
 * per-page choices are shared fields that must not change between layout and drawing.
 */
#include "meetings/ui/FicImpPlanningRencontre.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/DateUtils.h"
#include "framework/files/Proprietes.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/WinDisponibiliteRencontre.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinRelationSessionRencontreProfSalle.h"
#include "meetings/WinSessionRencontre.h"
#include "meetings/ui/FichePlanningRencontre.h"
#include "meetings/ui/GrilleRencontre.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "printing/lists/LargeursPonderees.h"
#include "printing/lists/PaginationListe.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>

namespace fic_imp_planning_rencontre {

// The scale column, tenths of a millimetre.
constexpr double LargeurEchelle = 100;

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p = ParametresLignesDisposeesSansChoix("FicImpPlanningRencontreImpressionPlanning",
                                                                    "FicImpPlanningRencontrePlanningSession");
    p.CoeffHauteurLigne = 1.0;
    p.Hauteur = 432;
    return p;
}

void Taille(QPainter& canevas, int32_t points, bool gras)
{
    QFont police = canevas.font();
    // Qt refuses a point size of zero or less, and callers pass sizes such as the report's size
    // minus one, so the floor of 1 keeps the request valid.
    police.setPointSize(std::max(1, points));
    police.setBold(gras);
    canevas.setFont(police);
}

// The font made smaller, not below the minimum, until the text is narrower than the room.
void Reduire(QPainter& canevas, const QString& texte, int32_t largeur, int32_t minimum)
{
    // The reduced font stays on the canvas, so calling this for several texts in a row leaves the
    // size that suits the widest of them. A text still too wide at the minimum is left for the
    // drawing call to handle. A font sized in pixels reports a point size of -1 and is not
    // changed.
    QFont police = canevas.font();
    while (canevas.fontMetrics().horizontalAdvance(texte) >= largeur && police.pointSize() > minimum) {
        police.setPointSize(police.pointSize() - 1);
        canevas.setFont(police);
    }
}

QString Q(const std::string& t) { return QString::fromStdString(t); }

// A fill of the print's colours: clNone keeps the canvas's brush.
void Remplir(QPainter& canevas, const QRect& rect, TColor couleur)
{
    // The pen is put back after the fill; the brush stays as the fill left it.
    const QPen stylo = canevas.pen();
    if (couleur != clNone)
        canevas.setBrush(QCouleur(couleur));
    canevas.setPen(Qt::NoPen);
    canevas.drawRect(rect);
    canevas.setPen(stylo);
}

// The text lines of a meeting's block: the student (with the class on demand), the guardians, and the display's
// block lines 2 and 3.
std::array<std::string, 4> TextesBloc(uint32_t rencontre, uint32_t session, bool classe)
{
    std::array<std::string, 4> t;
    const TRencontre r = LireRencontre(rencontre);
    t[0] = NomEleveRencontre(rencontre);
    if (classe && r.PointeurClasse != 0)
        t[0] += " (" + NomClasse(r.PointeurClasse) + ") ";
    const uint32_t premier = PremierResponsableRencontre(rencontre), second = SecondResponsableRencontre(rencontre);
    if (premier != 0)
        t[1] = CiviliteEtNomResponsable(premier);
    if (second != 0)
        t[1] += ", " + CiviliteEtNomResponsable(second);
    const std::vector<std::string> lignes =
        LignesBlocRencontre(rencontre, GenreElementRencontre::Professeur, 0, session);
    for (size_t k = 1; k < 3 && k < lignes.size(); ++k)
        t[k + 1] = lignes[k];
    return t;
}

} // namespace fic_imp_planning_rencontre
namespace fipr = fic_imp_planning_rencontre;

// The session is read once here, so a later change of the current session does not affect an open
// form. Without columns the form still opens, with a message in place of a print.
TFicheImpPlanningRencontre::TFicheImpPlanningRencontre(std::vector<TColonneProfesseurRencontres> colonnes,
                                                       bool parSalle, QWidget* owner)
    : TFicheImpLignesAvecOptions(fipr::Parametres(), "CadrePlanningRencontre", 42, owner),
      FColonnes(std::move(colonnes)), FParSalle(parSalle), FSession(SessionRencontreCourante())
{
    if (FColonnes.empty())
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    FCadre.TitreContenu("FicImpGrilleRencontreProfesseurOptions");
    // The two flags are handed to the frame together with their option keys, and nothing else in
    // this class assigns them; the layout and the drawing just read them.
    FCadre.Ajouter(FCadre.Contenu(),
                   {{"CheckBoxDesiderata", 10, 18, 250, "FicImpGrilleRencontreProfesseurImprimerDesiderata",
                     "B_Desiderata", FDesiderata},
                    {"CheckBoxClasseEleve", 270, 18, 250, "FicImpGrilleRencontreProfesseurImprimerClasseEleve",
                     "B_ClasseEleve", FClasseEleve}},
                   false);
    TQxSkinGroupBox* disposition = FCadre.Disposition();
    // The labels are created empty and get their wording in OptionsChargees.
    const auto libelle = [disposition](const char* nom, int32_t x, int32_t largeur) {
        auto* l = new QLabel(disposition);
        l->setObjectName(QString::fromLatin1(nom));
        l->setGeometry(x, 19, largeur, 17);
        return l;
    };
    FLabelProfesseurs = libelle("LabelNombreProfesseursParPage", 10, 160);
    FBoxProfesseurs = new TQxbsSkinComboBox(disposition);
    FBoxProfesseurs->setObjectName(QStringLiteral("BoxNombreProfesseursParPage"));
    FBoxProfesseurs->setGeometry(172, 17, 60, 17);
    for (int32_t k = 1; k <= int32_t(ColonnesPlanningImpMax); ++k)
        FBoxProfesseurs->addItem(QString::number(k));
    FLabelHeures = libelle("LabelNombreHeuresParPage", 262, 160);
    FBoxHeures = new TQxbsSkinComboBox(disposition);
    FBoxHeures->setObjectName(QStringLiteral("BoxNombreHeuresParPage"));
    FBoxHeures->setGeometry(424, 17, 90, 17);
    // The box lists 1, 2, 3 and so on, so index 5 means 6 teachers. Qt sends -1 when nothing is
    // selected, which would otherwise store 0 teachers.
    connect(FBoxProfesseurs, &QComboBox::currentIndexChanged, this, [this](int k) {
        if (k >= 0)
            FProfesseursParPage = k + 1;
    });
    // Entries go up by a quarter of an hour: index 0 is 15 minutes and index 11 is 15 * 12 = 180.
    // RemplirMinutesParPage labels and selects with the same formula, so the two must change
    // together.
    connect(FBoxHeures, &QComboBox::currentIndexChanged, this, [this](int k) {
        if (k >= 0)
            FMinutesParPage = 15 * (k + 1);
    });
    Imprimante()->SetTailleFontMin(4);
    Imprimante()->SetTailleFontMax(12);
    Imprimante()->SetA_Titre(TraduireCle("FicImpPlanningRencontreTitre"));
    Imprimante()->OnInitialiserLesParametres = [this](QObject*) {
        Imprimante()->SetDateAffichage(true);
        ImpressionSansEnteteNiPied(*Imprimante());
    };
}

TFicheImpPlanningRencontre::~TFicheImpPlanningRencontre() = default;

void TFicheImpPlanningRencontre::ChargerOptionsFiche(TProprietes& proprietes)
{
    // The clamp matters because this number later serves as a box index plus one and as the count
    // of teacher columns: a stored 0 would select nothing and lay out no teacher. The minutes are
    // not limited here, since their range depends on the session's length and
    // RemplirMinutesParPage adjusts them.
    FProfesseursParPage =
        std::clamp(proprietes.LireEntier("C_ProfesseursParPage", 6), 1, int32_t(ColonnesPlanningImpMax));
    FMinutesParPage = proprietes.LireEntier("U_DureeMinuteParPage", 180);
    TFicheImpLignesAvecOptions::ChargerOptionsFiche(proprietes);
}

void TFicheImpPlanningRencontre::EnregistrerOptionsFiche(TProprietes& proprietes)
{
    // Before the options have been read the fields hold just their defaults, and saving then would
    // replace the user's stored choice with 6 teachers and 180 minutes.
    if (!OptionsLues())
        return;
    proprietes.Ajouter("C_ProfesseursParPage", ValeurEntier(FProfesseursParPage));
    proprietes.Ajouter("U_DureeMinuteParPage", ValeurEntier(FMinutesParPage));
    TFicheImpLignesAvecOptions::EnregistrerOptionsFiche(proprietes);
}

void TFicheImpPlanningRencontre::OptionsChargees()
{
    FCadre.Disposition()->SetCaption(QStringLiteral(" ") + TexteTraduit("FicImpPlanningRencontreDisposition") +
                                     QStringLiteral(" "));
    FLabelProfesseurs->setText(TexteTraduit("FicImpPlanningRencontreNombreProfesseurParPage"));
    FLabelHeures->setText(TexteTraduit("FicImpPlanningRencontreNombreHeuresParPage"));
    // The index is set from the field, so the box's signal is held back rather than writing the
    // same value into the field again.
    const QSignalBlocker garde(FBoxProfesseurs);
    FBoxProfesseurs->setCurrentIndex(FProfesseursParPage - 1);
    RemplirMinutesParPage();
}

void TFicheImpPlanningRencontre::RemplirMinutesParPage()
{
    const int32_t duree = FSession != 0 ? DureeSession(FSession) : 0;
    // The adjusted value replaces the field, so it is also what the next save stores. A missing
    // session counts as a length of 0.
    FMinutesParPage = MinutesParPageAjustees(FMinutesParPage, duree);
    // Without this blocker, adding the first entry to the emptied box would select index 0 and the
    // handler would set the minutes to 15, losing the value adjusted just above before it is used
    // to choose the entry.
    const QSignalBlocker garde(FBoxHeures);
    FBoxHeures->Vider();
    const int32_t n = NombreChoixMinutesParPage(duree);
    for (int32_t k = 0; k < n; ++k)
        FBoxHeures->addItem(fipr::Q(TOutilDuree::MinutesEnHeuresEtMinutes(15.0 * (k + 1))));
    // For 180 minutes, 180 / 15 = 12 gives index 11. The count n caps this at the last entry, and
    // with no entries the result is -1, which leaves the box without a selection.
    FBoxHeures->setCurrentIndex(std::min(n, FMinutesParPage / 15) - 1);
}

bool TFicheImpPlanningRencontre::CliquerBouton(uint32_t bouton)
{
    if (bouton != 1 && bouton != 2)
        return TFicheImpLignesAvecOptions::CliquerBouton(bouton);
    // Black and white prints in the grey palette of the print's own colours, the panel's choice off meanwhile.
    FGris = Imprimante()->ImprimerNoirEtBlanc();
    // The destructor restores the panel's choice on each way out, an exception included. It tests
    // FGris before clearing it, because that flag alone remembers that the choice was switched
    // off. The grey palette therefore holds just for the length of the base call, and drawing done
    // after it would use the colours.
    struct TRetour {
        TFicheImpPlanningRencontre& f;
        ~TRetour()
        {
            if (f.FGris)
                f.Imprimante()->SetImprimerNoirEtBlanc(true);
            f.FGris = false;
        }
    } retour{*this};
    if (FGris)
        Imprimante()->SetImprimerNoirEtBlanc(false);
    return TFicheImpLignesAvecOptions::CliquerBouton(bouton);
}

bool TFicheImpPlanningRencontre::EspaceSuffisant()
{
    // The minimum depends on the wishes option because that option also adds the legend to the
    // page.
    return CapacitePageSuffisante(Rapport().LignesParPage, LignesMinimumPlanningImp(FDesiderata));
}

std::vector<TLignePlanningImp> TFicheImpPlanningRencontre::DisposerLignes(uint32_t N)
{
    // A session can be deleted while the form is open, so its existence is checked again on each
    // layout; an empty list means no lines.
    if (FSession == 0 || !ExisteSession(FSession))
        return {};
    TPlanningImp p;
    p.Colonnes = ColonnesPlanningImp(FColonnes);
    p.ParSalle = FParSalle;
    p.ProfesseursParPage = FProfesseursParPage;
    p.MinutesParPage = FMinutesParPage;
    p.DureeSession = DureeSession(FSession);
    p.Legende = FDesiderata;
    // Times are minutes of the day: a start of 1020 and a length of 180 give 1200 as the end shown
    // in the title.
    const int32_t debut = DebutDeSession(FSession);
    p.Titre = TraduireCle("FicImpPlanningRencontrePlanningSession") + " " + LibelleSession(FSession) + " " +
              TraduireCle("FicImpDesiderataProfesseurDu") + " " + DateToStr(JourSession(FSession)) + " " +
              TraduireCle("FicImpDesiderataProfesseurDe") + " " + TCustomTime::MinutesEnChaine(debut) + " " +
              TraduireCle("FicImpDesiderataProfesseurA") + " " + TCustomTime::MinutesEnChaine(debut + p.DureeSession);
    return ConstruireImpressionPlanning(p, N);
}

void TFicheImpPlanningRencontre::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    // The equal weights give the teachers the same share of the width. The scale's width goes in
    // front afterwards, so column 0 is the scale and column c belongs to teacher c - 1, the offset
    // DessinerCellule relies on. The drawing callback is bound to this form, which must outlive
    // the band's use of it.
    const std::vector<double> professeurs = LargeursPonderees(
        Rapport().LargeurImprimable, std::vector<int32_t>(size_t(FProfesseursParPage), 1), fipr::LargeurEchelle);
    FLargeurs.assign(1, fipr::LargeurEchelle);
    FLargeurs.insert(FLargeurs.end(), professeurs.begin(), professeurs.end());
    AjouterColonnes(bande, FLargeurs, std::bind_front(&TFicheImpPlanningRencontre::DessinerCellule, this));
}

void TFicheImpPlanningRencontre::DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                 uint32_t ligne, size_t colonne, const TEtatLigne&)
{
    namespace G = GenreLignePlanningImp;
    namespace F = FormatTexteBande;
    namespace B = BorduresBande;
    const TLignePlanningImp& l = *FCourante;
    const int32_t n = FProfesseursParPage;
    const int32_t taille = Rapport().PoliceTaille;
    // Column 0 is the scale and gets 0, the same value as a column without a teacher, so the
    // teacher and room cases skip both with one test.
    const uint32_t professeur = colonne >= 1 ? l.Professeurs[colonne - 1] : 0;
    const int32_t rangee = int32_t(ligne);
    // The grid's rows, and a minute's height in them (whole division).
    const auto grille = [&](int32_t numero) { return bande.RectCellules(rect, numero, numero, rangee, l.LignesGrille); };
    switch (l.Genre) {
    // The title is painted once, from column 0, across the scale and the n teacher columns and two
    // rows high. The other cells return at once so that they don't paint over it.
    case G::Titre:
        if (colonne != 0)
            return;
        {
            const QRect zone = bande.RectCellules(rect, 1, n + 1, rangee, 2);
            bande.PeindreFond(canevas, zone, clWhite, true);
            bande.AppliquerPolice(canevas, clBlack, true, false);
            fipr::Taille(canevas, taille + 2, true);
            TQRVCLBande::EcrireTexte(canevas, zone, fipr::Q(l.Texte), F::Centre | F::Haut | F::LigneSeule, true,
                                     QStringLiteral("."));
        }
        return;
    case G::Professeur: {
        if (professeur == 0)
            return;
        bande.PeindreFond(canevas, rect, clWhite, true);
        bande.AppliquerPolice(canevas, clBlack, true, false);
        // The spaces on both sides are measured with the name, which keeps it off the column's
        // edges when the font is reduced.
        const QString texte = QStringLiteral(" ") + fipr::Q(NomCompletProfesseur(professeur, 3)) + QStringLiteral(" ");
        fipr::Reduire(canevas, texte, rect.width(), 5);
        TQRVCLBande::EcrireTexte(canevas, rect, texte, F::Centre | F::CentreVertical | F::LigneSeule, true,
                                 QStringLiteral("."));
        if (FParSalle)
            TQRVCLBande::TracerBordures(canevas, rect, B::Toutes, clBlack);
        return;
    }
    case G::Salle: {
        if (professeur == 0)
            return;
        const QString texte = fipr::Q(NomSalleDuProfesseurDansSession(professeur, FSession));
        bande.AppliquerPolice(canevas, clBlack, FParSalle, false);
        fipr::Taille(canevas, taille - 1, FParSalle);
        if (FParSalle) {
            // The last column of a room's run on the page writes the room's name once over the whole run.
            const bool suivante = colonne < size_t(n) && colonne < ColonnesPlanningImpMax &&
                                  l.Professeurs[colonne] != 0 && l.ColonnesMemeSalle[colonne] != 0;
            if (suivante)
                return;
            const int32_t numero = int32_t(colonne) + 1;
            // The count tells how many columns to the left share the room. With counts 0, 1, 2 in
            // the first three teacher columns, the third is cell 4 and the zone runs from 4 - 2 =
            // 2 to 4. The lower limit of 2 keeps the zone out of the scale, which is cell 1.
            const QRect zone = bande.RectCellules(rect, std::max(numero - l.ColonnesMemeSalle[colonne - 1], 2), numero,
                                                  rangee, 1);
            bande.PeindreFond(canevas, zone, clWhite, true);
            bande.AppliquerPolice(canevas, clBlack, true, false);
            TQRVCLBande::EcrireTexte(canevas, zone, texte, F::Centre | F::CentreVertical | F::LigneSeule, true,
                                     QStringLiteral("."));
            TQRVCLBande::TracerBordures(canevas, zone, B::Toutes, clBlack);
        } else {
            TQRVCLBande::EcrireTexte(canevas, rect.translated(0, rect.height() / 8), texte,
                                     F::Centre | F::CentreVertical | F::LigneSeule, true, QStringLiteral("."));
        }
        return;
    }
    case G::Grille: {
        const QRect zone = grille(int32_t(colonne) + 1);
        // Whole pixels keep the minute rows equal: a zone 1000 high with 180 minutes gives 5 per
        // minute, so 900 are used and 100 stay blank at the bottom. Below one pixel per minute
        // nothing is drawn.
        const int32_t minute = FMinutesParPage > 0 ? zone.height() / FMinutesParPage : 0;
        if (minute <= 0)
            return;
        if (colonne == 0)
            DessinerGrilleEchelle(canevas, zone, minute, l.NumeroBloc);
        else if (professeur != 0)
            DessinerGrilleProfesseur(bande, canevas, zone, minute, l.NumeroBloc, professeur);
        return;
    }
    case G::Legende:
        // One cell draws the whole legend across the teacher columns; with a font below 6 it
        // starts one row higher.
        if (colonne == 1)
            DessinerLegende(bande, canevas,
                            bande.RectCellules(rect, 2, n + 1, rangee - (taille < 6 ? 1 : 0), 1));
        return;
    default:
        return;
    }
}

void TFicheImpPlanningRencontre::DessinerGrilleEchelle(QPainter& canevas, const QRect& grille, int32_t minute,
                                                       int32_t bloc)
{
    const int32_t M = FMinutesParPage, L = DureeSession(FSession), s0 = DebutDeSession(FSession);
    // Blocks count from 1. With 180 minutes a page, block 2 starts 180 minutes into the session,
    // so a session starting at 1020 shows 1200 at the top of that page.
    const int32_t t0 = (bloc - 1) * M;
    fipr::Taille(canevas, 7, true);
    canevas.setPen(QCouleur(clBlack));
    const int32_t droite = grille.right(), largeur = grille.width();
    const auto trait = [&](int32_t y, int32_t temps) {
        // Tick lengths follow the clock and not the time since the start: a session beginning at
        // 17:05 has its first full-width line at 17:15.
        const int32_t longueur = temps % 15 == 0 ? largeur : temps % 5 == 0 ? largeur / 3 : largeur / 8;
        canevas.drawLine(droite - longueur, y, droite, y);
    };
    const auto heure = [&](int32_t y, int32_t temps) {
        canevas.drawText(QRect(grille.left(), y, largeur, 6 * minute), Qt::AlignLeft | Qt::AlignTop,
                         fipr::Q(TCustomTime::MinutesEnChaine(temps)));
    };
    trait(grille.top(), s0 + t0);
    if ((s0 + t0) % 15 == 0)
        heure(grille.top(), s0 + t0);
    // The last page may be shorter: a session of 240 minutes cut at 180 leaves min(180, 240 - 180)
    // = 60 rows on page 2.
    const int32_t fin = std::min(M, L - t0);
    for (int32_t m = 1; m <= fin; ++m) {
        const int32_t y = grille.top() + m * minute;
        trait(y, s0 + t0 + m);
        // A label hangs below its line, so the closing line gets none; it would fall outside the
        // grid.
        if ((s0 + t0 + m) % 15 == 0 && m < fin)
            heure(y, s0 + t0 + m);
    }
}

void TFicheImpPlanningRencontre::DessinerGrilleProfesseur(TQRVCLBande& bande, QPainter& canevas, const QRect& grille,
                                                          int32_t minute, int32_t bloc, uint32_t professeur)
{
    namespace B = BorduresBande;
    namespace F = FormatTexteBande;
    const int32_t M = FMinutesParPage, L = DureeSession(FSession), s0 = DebutDeSession(FSession);
    const int32_t t0 = (bloc - 1) * M, t1 = bloc * M;
    const int32_t fin = std::min(M, L - t0);
    fipr::Taille(canevas, 8, false);
    // The empty grid is drawn first and the meetings then cover it. Row m ends at minute m, so its
    // bottom border falls on the quarter hours where the scale has its full-width ticks, and on
    // the last row.
    for (int32_t m = 1; m <= fin; ++m) {
        const QRect rangee(grille.left(), grille.top() + (m - 1) * minute, grille.width(), minute);
        uint8_t bords = B::Gauche | B::Droite;
        if (m == 1)
            bords |= B::Haut;
        if (m == fin || (s0 + t0 + m) % 15 == 0)
            bords |= B::Bas;
        TQRVCLBande::TracerBordures(canevas, rangee, bords, clBlack);
    }
    const QFont police = canevas.font();
    for (uint32_t m : RencontresDuProfesseurDansSession(FSession, professeur, true)) {
        const TRencontre r = LireRencontre(m);
        if (!EtatPlace(r.Etat) || r.Place == PlaceRencontreAucune)
            continue;
        // Positions count from the session's start. A 20-minute meeting at 1190 in a session
        // starting at 1020 covers 170 to 190; with 180 minutes a page, page 1 shows its minutes
        // 170 to 180 and page 2 shows 0 to 10. Each part is drawn as a block of its own, with its
        // own border and text.
        const int32_t s = r.Place - s0;
        const auto part = PartBlocPlanningImp(s, s + r.Duree, t0, t1);
        if (!part)
            continue;
        const int32_t minutes = part->Fin - part->Debut;
        const QRect bloc2(grille.left(), grille.top() + part->Debut * minute, grille.width(), minutes * minute);
        fipr::Remplir(canevas, bloc2,
                      FDesiderata ? CouleurVoeuPlanningImp(r.VoeuProfesseur, FGris) : CouleurBlocPlanningImp(FGris));
        if (FDesiderata && r.VoeuEleve != r.VoeuProfesseur) {
            // The corner's legs are three minutes long, or the block's full height when it is
            // shorter, so the triangle stays inside it. QRect's bottomRight lies one pixel inside
            // the true edge, hence the added point.
            const int32_t cote = std::min(minutes, 3) * minute;
            const QPoint coin = bloc2.bottomRight() + QPoint(1, 1);
            QPolygon triangle;
            triangle << coin << coin - QPoint(cote, 0) << coin - QPoint(0, cote);
            const QPen stylo = canevas.pen();
            canevas.setBrush(QCouleur(CouleurVoeuPlanningImp(r.VoeuEleve, FGris)));
            canevas.setPen(Qt::NoPen);
            if (CouleurVoeuPlanningImp(r.VoeuEleve, FGris) != clNone)
                canevas.drawPolygon(triangle);
            canevas.setPen(stylo);
        }
        TQRVCLBande::TracerBordures(canevas, bloc2, B::Toutes, clBlack);

        // The lines: fitted in width, then in height with the smallest font, joined when too many.
        const std::array<std::string, 4> textes = fipr::TextesBloc(m, FSession, FClasseEleve);
        // One thirtieth of the width is kept free: of 300 pixels, 10 go and 290 remain for the
        // text.
        const int32_t utile = grille.width() - grille.width() * 2 / 60;
        QFont petite = police;
        petite.setPointSize(4);
        // The metrics are taken for the canvas's device, since a printer's resolution gives other
        // pixel heights than the screen. At 12 pixels a line, a block 50 high holds 50 / 12 = 4
        // lines. A block too low for one line keeps its colour and border without text.
        const int32_t hauteur4 = std::max(1, QFontMetrics(petite, canevas.device()).height());
        const int32_t u = bloc2.height() / hauteur4;
        if (u < 1)
            continue;
        // Each block starts again from the grid's font, otherwise the reduction made for a crowded
        // block would carry over to the next ones.
        canevas.setFont(police);
        bande.AppliquerPolice(canevas, clBlack, false, false);
        const auto ajusterLargeur = [&](const std::vector<std::string>& lignes) {
            for (const std::string& t : lignes)
                fipr::Reduire(canevas, fipr::Q(t), utile, 4);
        };
        std::vector<std::string> lignes = LignesBlocPlanningImp(textes, int32_t(textes.size()));
        ajusterLargeur(lignes);
        // Here the lines would not fit even at 4 points, so the font goes down first and the texts
        // are then regrouped for u lines. Regrouped lines can be longer than the separate ones,
        // which is why the width is fitted a second time.
        if (int32_t(lignes.size()) > u) {
            QFont f = canevas.font();
            while (f.pointSize() > 4 && int32_t(lignes.size()) * canevas.fontMetrics().height() > bloc2.height()) {
                f.setPointSize(f.pointSize() - 1);
                canevas.setFont(f);
            }
            lignes = LignesBlocPlanningImp(textes, u);
            ajusterLargeur(lignes);
        }
        const int32_t h = canevas.fontMetrics().height();
        // The text is centred in height, or starts at the block's top when it is taller. A line
        // that would cross the bottom edge ends the loop, so text does not run into the meeting
        // below.
        int32_t y = bloc2.top() + std::max(0, (bloc2.height() - int32_t(lignes.size()) * h) / 2);
        for (const std::string& t : lignes) {
            if (y + h > bloc2.bottom() + 1)
                break;
            TQRVCLBande::EcrireTexte(canevas, QRect(bloc2.left(), y, bloc2.width(), h), fipr::Q(t),
                                     F::Centre | F::CentreVertical | F::LigneSeule, true, QStringLiteral("."));
            y += h;
        }
        canevas.setFont(police);
    }
}

void TFicheImpPlanningRencontre::DessinerLegende(TQRVCLBande& bande, QPainter& canevas, const QRect& zone)
{
    // The zone is one row high but gives only the heading's place: the two rows of entries are
    // drawn one and two heights below it, so the legend needs three rows in all.
    const int32_t h = zone.height(), w = zone.width() / 3;
    bande.AppliquerPolice(canevas, clBlack, true, false);
    canevas.drawText(QRect(zone.left(), zone.top(), w, h), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Légende"));
    bande.AppliquerPolice(canevas, clBlack, false, false);
    struct TEntree {
        uint8_t Voeu;
        const char* Texte;
    };
    // A symbol from h to 2h right of the entry, h/8 inside the line; the block's corner cut by legs of h/2.
    const auto symbole = [&](int32_t x, int32_t y, uint8_t voeu, bool parent) {
        const QRect s(x + h, y + h / 8, h, h - h / 4);
        const QPoint coin = s.bottomRight() + QPoint(1, 1);
        canevas.setPen(QCouleur(clBlack));
        // The two shapes complete each other as in a planning block: the guardian's is the corner
        // triangle, the teacher's the rectangle with that corner cut off. For h = 40 the rectangle
        // is 40 by 30 and the legs are 20.
        QPolygon forme;
        if (parent)
            forme << coin << coin - QPoint(h / 2, 0) << coin - QPoint(0, h / 2);
        else
            forme << s.topLeft() << QPoint(coin.x(), s.top()) << coin - QPoint(0, h / 2) << coin - QPoint(h / 2, 0)
                  << QPoint(s.left(), coin.y());
        const TColor couleur = CouleurVoeuPlanningImp(voeu, FGris);
        canevas.setBrush(couleur == clNone ? canevas.brush() : QBrush(QCouleur(couleur)));
        canevas.drawPolygon(forme);
        return s.right() + 1 + h / 8;
    };
    const std::array<std::array<TEntree, 2>, 2> entrees{{
        {{{1, "Souhaitée par le professeur"}, {2, "Indispensable pour le professeur"}}},
        {{{1, "Souhaitée par le parent"}, {2, "Indispensable pour le parent"}}},
    }};
    for (size_t ligne = 0; ligne < 2; ++ligne) {
        const int32_t y = zone.top() + h * int32_t(ligne + 1);
        int32_t x = zone.left() + (ligne == 1 ? h : 0);
        for (const TEntree& e : entrees[ligne]) {
            const int32_t texte = symbole(x, y, e.Voeu, ligne == 1);
            canevas.setPen(QCouleur(clBlack));
            canevas.drawText(QRect(texte, y + (ligne == 1 ? h / 4 : 0), w, h), Qt::AlignLeft | Qt::AlignTop,
                             QString::fromUtf8(e.Texte));
            // With h = 40 the text starts at x + 85 and is w wide, while the next symbol starts at
            // x + w + 115, which leaves a gap of 30 between entries.
            x += w + 2 * h - h / 8;
        }
    }
}

void InscrireFicheImpPlanningRencontre()
{
    // The function runs when a print form is requested, so it takes the planning's columns and
    // room grouping as they are at that moment. When no planning form is available the list stays
    // empty and the constructor shows its message that there is nothing to print.
    InscrireFabriqueImpression("TFicheImpPlanningRencontre", [](const TDefFormImpression&) {
        TFichePlanningRencontre* fiche = FichePlanningRencontre();
        std::vector<TColonneProfesseurRencontres> colonnes;
        if (fiche != nullptr)
            colonnes = fiche->Colonnes();
        return std::make_unique<TFicheImpPlanningRencontre>(std::move(colonnes),
                                                            AffichagesRencontres().RegrouperPlanningParSalle);
    });
}
