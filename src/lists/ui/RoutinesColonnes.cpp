/*
 * Decides which columns the teacher, class and group lists show, and draws some of their titles
 * and choice cells. Each genre has a standard view and a gaps view, kept as a flag in the user
 * preferences; the MettreAJour functions turn that flag into the visible bit of the stored column
 * definitions. BasculerVueDesTrous flips the flag, rewrites the definitions, then has the open
 * list apply them. The last routine is separate: it shows the first selected element in the zoom
 * pane under the mouse.
 */
#include "lists/ui/RoutinesColonnes.h"

#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/DessinCellule.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/JourneeRessource.h"
#include "lists/LignesListe.h"
#include "lists/WinColon.h"
#include "model/records/Civilites.h"
#include "model/records/Eleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinEtablissement.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <initializer_list>
#include <utility>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace routines_colonnes {

// The gaps view is the timetable workgroup's, where the statistics switch stands.
constexpr uint8_t ContexteVues = 3;
constexpr int32_t IndexCiviliteLibelle = 3;

// Both bounds of a range are included, so {5, 5} means column 5 alone.
bool Dans(uint8_t colonne, std::initializer_list<std::pair<uint8_t, uint8_t>> plages)
{
    return std::any_of(plages.begin(), plages.end(),
                       [&](const std::pair<uint8_t, uint8_t>& p) { return colonne >= p.first && colonne <= p.second; });
}

// The rule of the two views on one definition, then the definition written back.
void Appliquer(uint8_t genreListe, uint8_t colonne, bool trous, bool dansTrous, bool dansStandard,
               bool masquerSiVisible = false)
{
    const auto& noms = NomsColonnes(genreListe);
    // An index past the names of this list kind is ignored.
    if (colonne >= noms.size())
        return;
    ModifierDefinitionColonne(ContexteVues, genreListe, noms[colonne], [&](TDefinitionColonne& d) {
        // The column's set for the view shown turns it on and its set for the other view turns it
        // off. Teacher column 10 is in the gaps set alone: shown in the gaps view, hidden in the
        // standard one. A column in neither set keeps its stored state.
        const bool montree = trous ? dansTrous : dansStandard;
        const bool autre = trous ? dansStandard : dansTrous;
        if (montree)
            d.Options |= OptionsColonne::Affichee;
        // Runs after the bit is set, so hiding wins for a column found in both sets or masked by
        // masquerSiVisible.
        if (autre || (montree && masquerSiVisible))
            d.Options &= uint8_t(~OptionsColonne::Affichee);
        return true;
    });
}

// A text within side margins and 2 pixels from the top, the background left as it is; a centred text too
// wide for its room is drawn left-aligned 3 pixels further in.
void EcrireTexte(QPainter& p, const QRect& rect, int32_t marge, const QString& texte, bool centre)
{
    uint16_t format = DT_SINGLELINE | (centre ? DT_CENTER : DT_LEFT);
    // With a width of 100 and a margin of 3 the room is 95: a text of 91 pixels stays centred, one
    // of 92 needs 96 and is drawn from the left with a margin of 6.
    if (centre && rect.width() - 2 * marge + 1 < p.fontMetrics().horizontalAdvance(texte) + 4) {
        marge += 3;
        format = DT_SINGLELINE | DT_LEFT;
    }
    EcrireTexteCellule(p, rect, marge, 2, texte, format);
}

void DessinerTitre(TVokStringList* liste, uint8_t genreListe, int32_t colonne, QRect& rect)
{
    QPainter* p = liste ? liste->Canvas() : nullptr;
    if (p == nullptr)
        return;
    // The column comes in counted from 0, while ColonneVisible is asked with a count from 1.
    const std::string nom = liste->NomColonne(liste->ColonneVisible(colonne + 1));
    QString titre;
    // A successful search leaves the definition it found as the current record of TableColonnes,
    // which is read right after. Without a definition the title cell stays undrawn.
    if (ChercherDefinitionColonne(ContexteCourantColonnes(), genreListe, nom)) {
        const TDefinitionColonne& d = *TableColonnes();
        const QString longue = QString::fromStdString(TitreLongColonne(d));
        // Saved and restored around the title so that the bold font does not reach the cells
        // painted next.
        p->save();
        QFont f = p->font();
        f.setBold(true);
        p->setFont(f);
        // Measured once the bold font is set, as bold text is usually wider and the choice of
        // title depends on it.
        titre = p->fontMetrics().horizontalAdvance(longue) <= rect.width() - 10
                    ? longue
                    : QString::fromStdString(TitreCourtColonne(d));
        EcrireTexte(*p, rect, 3, titre, true);
        p->restore();
    }
}

} // namespace routines_colonnes

namespace rc = routines_colonnes;

std::function<bool()>& DroitDonneesPersonnellesProfesseurs()
{
    static std::function<bool()> droit;
    return droit;
}

TEtatRoutinesColonnes& EtatRoutinesColonnes()
{
    static TEtatRoutinesColonnes etat;
    return etat;
}

bool VueDesTrous(uint8_t genre)
{
    const auto& modes = PreferencesUtilisateur().ListesStatistiquesParGenre;
    // A genre beyond the stored flags counts as being in the standard view.
    return genre < modes.size() && modes[genre];
}

void MettreAJourColonneListeProfesseurs(uint8_t colonne, uint8_t genreListe)
{
    const bool consultation = ::ModeConsultation();
    // Column 54 belongs to the standard view of the even list kind alone, and not in consultation.
    const bool standard = rc::Dans(colonne, {{5, 5}, {15, 20}, {22, 29}, {32, 33}, {52, 52}}) ||
                    (colonne == 54 && genreListe != (GenreListeColonnes::Professeurs | 1) && !consultation);
    // In consultation the e-mail shows only where the rights let the personal data be seen.
    const bool cacherEmail =
        colonne == 33 && consultation && !(DroitDonneesPersonnellesProfesseurs() && DroitDonneesPersonnellesProfesseurs()());
    // The flag of genre 0 serves both teacher list kinds. The e-mail mask matters in the standard
    // view; in the gaps view column 33 is already hidden as a standard column.
    rc::Appliquer(genreListe, colonne, VueDesTrous(0), rc::Dans(colonne, {{8, 14}}), standard, cacherEmail);
}

void MettreAJourColonneListeClasses(uint8_t colonne, uint8_t genreListe)
{
    const bool consultation = ::ModeConsultation();
    const bool eleves = InfosBase().GestionEleves;
    // Columns 3 and 4 stand in for column 2 when students are managed, and column 26 needs several
    // establishments. Column 27 follows the same rule as column 54 of the teachers.
    const bool standard = rc::Dans(colonne, {{5, 8}, {12, 13}, {21, 21}}) ||
                          (colonne == 27 && genreListe != (GenreListeColonnes::Classes | 1) && !consultation) ||
                          ((colonne == 3 || colonne == 4) && eleves) || (colonne == 2 && !eleves) ||
                          (colonne == 26 && EstMultiEtablissement());
    rc::Appliquer(genreListe, colonne, VueDesTrous(2), rc::Dans(colonne, {{14, 20}}), standard);
}

void MettreAJourColonnesListes(bool force)
{
    const uint8_t genre = EtatRoutinesColonnes().GenreListeCourante;
    // Each genre has two list kinds, the even one and the same with its low bit set, and both are
    // rewritten. Without force, a current genre other than 0 or 2 changes nothing.
    if (genre == 0 || force)
        for (uint8_t g : {GenreListeColonnes::Professeurs, uint8_t(GenreListeColonnes::Professeurs | 1)})
            for (size_t c = 0; c < NomsColonnes(g).size(); ++c)
                MettreAJourColonneListeProfesseurs(uint8_t(c), g);
    if (genre == 2 || force)
        for (uint8_t g : {GenreListeColonnes::Classes, uint8_t(GenreListeColonnes::Classes | 1)})
            for (size_t c = 0; c < NomsColonnes(g).size(); ++c)
                MettreAJourColonneListeClasses(uint8_t(c), g);
}

void MettreAJourColonnesListeGroupes()
{
    MettreAJourColonnesListes(false);
    // The visible flag is copied under another name in the capture, since C++17 does not let a
    // lambda capture a structured binding directly.
    for (const auto& [nom, visible] : {std::pair<const char*, bool>{"ColGroupeEffSaisi", true},
                                       {"ColGroupeEffCalcule", true},
                                       {"ColGroupeEff", false}})
        ModifierDefinitionColonne(rc::ContexteVues, GenreListeColonnes::Groupes, nom, [montrer = visible](TDefinitionColonne& d) {
            if (montrer)
                d.Options |= OptionsColonne::Affichee;
            else
                d.Options &= uint8_t(~OptionsColonne::Affichee);
            return true;
        });
}

void BasculerVueDesTrous()
{
    const uint8_t genre = EtatRoutinesColonnes().GenreListeCourante;
    auto& modes = PreferencesUtilisateur().ListesStatistiquesParGenre;
    if (genre >= modes.size())
        return;
    // Flipped before the columns are set, because they read this flag through VueDesTrous. The
    // open list comes last, once the definitions it applies are written.
    modes[genre] = !modes[genre];
    MettreAJourColonnesListes(false);
    if (const uint8_t courant = GenreCourant())
        InfosGenre(courant).Affichage->AppliquerColonnes();
    ActualiserAffichages(true, false, false, 0);
}

void DessinerTitreColonneListeGroupes(TVokStringList* liste, int32_t colonne, QRect& rect)
{
    rc::DessinerTitre(liste, GenreListeColonnes::Groupes, colonne, rect);
}

void DessinerTitreColonneListeClasses(TVokStringList* liste, int32_t colonne, QRect& rect)
{
    rc::DessinerTitre(liste, GenreListeColonnes::Classes, colonne, rect);
}

void DessinerCiviliteDeLigne(TVokStringList* liste, int32_t ligne, QRect& rect)
{
    QPainter* p = liste ? liste->Canvas() : nullptr;
    if (p == nullptr || ligne < 0)
        return;
    std::string texte;
    if (ligne == 0) {
        texte = TraduireCle("FicRessoRien");
    } else if (void* h = cadre::Handle(TableCivilite)) {
        // The guard returns the civility table to its position, so painting a cell does not move
        // the record other code is using.
        XiPositionGuard garde(h);
        // Row 1 shows position 2: position 1 is never drawn, its row being taken by the fixed
        // text.
        if (XiAllerALaPosition(h, rc::IndexCiviliteLibelle, uint32_t(ligne) + 1))
            texte = LibelleCiviliteCourante();
    }
    rc::EcrireTexte(*p, rect, 3, QString::fromStdString(texte), false);
}

void DessinerDureeDeLigne(TVokStringList* liste, int32_t ligne, QRect& rect)
{
    QPainter* p = liste ? liste->Canvas() : nullptr;
    if (p == nullptr || ligne < 0)
        return;
    // A duration is a fraction of a day: row 3 gives 90 / 1440 = 0.0625, that is one hour and a
    // half.
    const std::string texte = TOutilDuree::DureeEnChaine(TypeDuree{ligne * 30.0 / (24 * 60)});
    rc::EcrireTexte(*p, rect, 0, QString::fromStdString(texte), true);
}

std::string TexteSessionConseilChoisie()
{
    // The councils' sessions are not in the base yet: every session is meant.
    return TraduireCle("FicRessoTous");
}

uint32_t NombreCoursEnConseilDuProfesseurCourant(uint32_t, bool) { return 0; }

void InscrireRoutinesColonnes(std::function<bool()> donneesPersonnelles)
{
    VOK_UNITE_INSCRITE();
    DroitDonneesPersonnellesProfesseurs() = std::move(donneesPersonnelles);
    // Forced, so that teacher and class columns are both rewritten whatever the current genre.
    CrochetsDesColonnes().AppliquerModesStatistiques = [] { MettreAJourColonnesListes(true); };
}

std::function<QPoint()>& PositionCurseurZoom()
{
    static std::function<QPoint()> position = [] { return QCursor::pos(); };
    return position;
}

bool AfficherRessourceSousCurseurDansZoom()
{
    constexpr uint8_t GenreEleves = 4, TypeGrilleEleve = 6;
    TFicheAffGrilleZoom* zoom = GrilleZoomAffichee() ? FicheAffGrilleZoom() : nullptr;
    if (zoom == nullptr)
        return false;
    // An emptied position function falls back on the real mouse.
    const QPoint curseur = PositionCurseurZoom() ? PositionCurseurZoom()() : QCursor::pos();
    for (int32_t n = 1; n <= 4; ++n) {
        TGrilleZoomAvecLabel* volet = zoom->Grille(n);
        // The pane's rectangle is moved to screen coordinates to be compared with the cursor.
        // Hidden panes are passed over, and the first visible one that contains the cursor ends
        // the search.
        if (volet == nullptr || !volet->isVisible() ||
            !QRect(volet->mapToGlobal(QPoint(0, 0)), volet->size()).contains(curseur))
            continue;
        const uint8_t genre = GenreCourant();
        if (genre == GenreEleves) {
            const TListeCardinaux& s = InfosGenre(GenreEleves).Selection;
            // The student must be found and made current before the pane is touched; otherwise it
            // keeps what it shows.
            if (s.Nombre > 0 && RendreCourantDe(cadre::Handle(TableEleve), s.Elements[0])) {
                volet->FixerTypeGrille(TypeGrilleEleve);
                volet->AfficherRessource(s.Elements[0]);
                ClasseDeEleveCourant();
            }
        } else if (TSelectionRessources* sel = CrochetsDeAffRessource().Selection) {
            const std::vector<uint32_t> elements = sel->Selection(genre);
            int32_t ligne = 0;
            uint8_t genreRessource = 0, drapeau = 0;
            uint32_t ressource = 0;
            // The resource found may be of another genre than the display, so the grid kind is
            // taken from the genre returned here.
            if (!elements.empty() &&
                sel->LocaliserElement(genre, elements.front(), ligne, genreRessource, ressource, drapeau)) {
                volet->FixerTypeGrille(GenreVersTypeGrille(genreRessource));
                volet->AfficherRessource(ressource);
            }
        }
        // Reached even when nothing was selected or located: the result tells that a pane was
        // under the cursor, not that it changed.
        return true;
    }
    return false;
}

