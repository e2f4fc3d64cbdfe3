/*
 * Shows the meetings of the shared selection in a floating sheet: a title, a duration and one list
 * per section, whose rows are looked up in the selection when painted instead of being stored
 * here. The hooks set at the end let the rest of the program refresh, show or hide the sheet and
 * hand it a block, whose start minute drives the diagnostics marks. A refresh hides the window,
 * resizes the lists and rebuilds the header; the sizes computed then are applied when the window
 * is shown again. A subject change goes the other way: the meetings are written first, then the
 * displays and the grids are refreshed.
 */
#include "meetings/ui/FicheRencontre.h"

#include "absences/ui/MatiereRemplacant.h"
#include "controls/lists/FormAffichageVOK.h"
#include "controls/base/ImagesApplication.h"
#include "controls/base/QxArrondi.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/lists/QxMultiListe.h"
#include "controls/lists/UtilitairesFenetres.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/ui/FicheCours.h"
#include "datafile/CadreTables.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicheAffEleves.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/ContraintesRencontres.h"
#include "meetings/LignesRencontres.h"
#include "meetings/SelectionRencontres.h"
#include "meetings/WinCalculRencontres.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "meetings/ui/FicheGrilleRencontre.h"
#include "meetings/ui/GrilleRencontre.h"
#include "model/courses/TextesCours.h"
#include "model/records/Classes.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "placement/model/Diagnostics.h"

#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <vector>

namespace fiche_rencontre {

namespace S = SectionRencontre;

// Does not own the sheet: the constructor sets it and the destructor clears it, so it is null
// whenever no sheet exists.
TFicheRencontre* GFiche = nullptr;

// Indexed by section, which is the list number minus one, so the order here must stay that of the
// section constants.
constexpr const char* TitresSections[S::Nombre] = {
    "FicRubriqueRencontreMatieres", "FicRubriqueRencontreProfesseurs", "FicRubriqueRencontreEleves",
    "FicRubriqueRencontreResponsables", "FicRubriqueRencontreSalles"};
// The square of a subject against the session's or the meeting's unavailability (0x00BBGGRR).
constexpr TColor CouleurIndisponibiliteMatiere = 0xCC6600;
// In the same byte order this is red 0x2A, green 0x4A, blue 0x70, a dark blue that the white
// duration text stands out on.
constexpr TColor CouleurPanneauDuree = 0x00704A2A;
// In pixels; it serves both as the side margin of the panel and lists and as the indent of the
// text inside the cells.
constexpr int32_t Marge = 5;

// The widths in CalculerTailles are measured with the bold form of this font, the one the cells
// are drawn with; changing one without the other would cut the texts.
QFont PoliceFiche(bool gras)
{
    QFont f(QStringLiteral("Arial"), PolicesAgrandies() ? 8 : 7);
    f.setBold(gras);
    return f;
}

bool AvecCodesMatieres()
{
    // The hook may be unset, which counts as showing no codes.
    const auto& codes = CrochetsDesTextesCours().AvecCodesMatieres;
    return codes && codes();
}

// The diagnostics' genre of a section's resource: the teachers' and the guardians' only.
bool GenreDiagnostic(uint8_t section, uint8_t& genre)
{
    // The genre is written only when the result is true, so a caller must test the result before
    // reading it.
    if (section == S::Professeur)
        genre = GenreContexteRencontre::Professeur;
    else if (section == S::Responsable)
        genre = GenreContexteRencontre::Responsable;
    else
        return false;
    return true;
}

bool GrilleOuPlanning()
{
    const TEtatAffichagesRencontres& a = AffichagesRencontres();
    return a.Grille || a.Planning;
}

// The grid window's grid while its display is shown.
TGrilleRencontre* GrilleAffichee()
{
    // The window is asked for only while its display is active, and it may still have no grid, so
    // callers must expect null.
    const TFicheGrilleRencontre* f = GrilleRencontresActive() ? FicheGrilleRencontre() : nullptr;
    return f != nullptr ? f->Grille() : nullptr;
}

// The cursor's global position is brought into the widget's own coordinates before the test; a
// hidden widget never counts as under the cursor.
bool SousLeCurseur(const QWidget* w)
{
    return w != nullptr && w->isVisible() && w->rect().contains(w->mapFromGlobal(QCursor::pos()));
}

} // namespace fiche_rencontre

using namespace fiche_rencontre;

std::string TitreFicheRencontre(uint32_t nombre)
{
    // No meeting gives an empty title; 1 takes the singular key and 3 gives "3 " followed by the
    // plural one.
    if (nombre == 0)
        return {};
    return std::to_string(nombre) + " " +
           TraduireCle(nombre == 1 ? "FicRubriqueRencontreRencontre" : "FicRubriqueRencontreRencontres");
}

std::string TexteDureeFicheRencontre(uint32_t nombre, int32_t duree)
{
    // Minutes are written as they are below an hour: 45 gives "45 mn", while 60 already goes
    // through the conversion to hours. With several meetings the duration is a total, and the
    // translated prefix says so.
    const std::string valeur =
        duree < 60 ? std::to_string(duree) + " mn" : TOutilDuree::MinutesEnHeuresEtMinutes(double(duree));
    return nombre > 1 ? TraduireCle("FicRubriDureeCumulee") + " " + valeur : valeur;
}

std::string TexteDateFicheRencontre(uint32_t rencontre)
{
    const TRencontre r = LireRencontre(rencontre);
    // A meeting needs both a placed state and a real slot to have a date. The result is empty
    // otherwise, so the caller can append it to the title without a test.
    if (!EtatPlace(r.Etat) || r.Place == PlaceRencontreAucune)
        return {};
    return " - " + TexteJourSession(r.PointeurSessionRencontre, "dddd dd mmmm") + " - " +
           TCustomTime::MinutesEnChaine(r.Place);
}

std::string TexteElementFicheRencontre(uint8_t section, uint32_t objet)
{
    if (objet == 0)
        return {};
    switch (section) {
    case S::Matiere:
        return AvecCodesMatieres() ? CodeMatiere(objet) + " - " + LibelleMatiere(objet) : LibelleMatiere(objet);
    case S::Professeur:
        return NomCompletProfesseur(objet, 2);
    case S::Eleve: {
        const uint32_t classe = ClasseDeEleve(objet);
        std::string texte = NomEleve(objet);
        // The class follows in brackets, except for a pupil without a class or in the class that
        // stands for no name.
        if (classe != 0 && classe != ClasseSansNom())
            texte += " (" + NomClasse(classe) + ")";
        return texte;
    }
    case S::Responsable:
        return CiviliteEtNomResponsable(objet);
    case S::Salle:
        return NomSalle(objet);
    default:
        return {};
    }
}

std::string ConseilElementFicheRencontre(uint8_t section, uint32_t objet)
{
    if (objet == 0)
        return {};
    // The hint differs from the cell's text for three sections: the subject loses its code, the
    // teacher's name takes another form and the pupil is given without the class. The others reuse
    // the cell's text.
    switch (section) {
    case S::Matiere:
        return LibelleMatiere(objet);
    case S::Professeur:
        return NomCompletProfesseur(objet, 7);
    case S::Eleve:
        return PrenomNomEleve(objet);
    default:
        return TexteElementFicheRencontre(section, objet);
    }
}

TMarquesElementFicheRencontre MarquesElementFicheRencontre(uint8_t section, uint32_t objet, int32_t place)
{
    TMarquesElementFicheRencontre m;
    // The marks keep their defaults without an object, a slot or a calculator. Negative slots,
    // such as the -1 of PlaceDuBloc, must be turned away here, because the slot is cast to
    // unsigned below.
    if (objet == 0 || place < 0 || !CalculateurRencontresExiste())
        return m;
    const TDiagnostics& diagnostics = CalculateurRencontres().Diagnostics();
    if (uint32_t(place) >= diagnostics.NbPlaces())
        return m;
    // A subject is not a resource of the diagnostics: its mark comes from those of the slot as a
    // whole, over all the weeks, and is the same for each subject row.
    if (section == S::Matiere) {
        const TypeDiagnostics t =
            diagnostics.DiagnosticsALaPlace(TypeDomaineHebdomadaire::Toutes(), uint32_t(place), DiagnosticsTous);
        m.Orange = t.Contient(DiagIndisponibiliteCours);
        m.Carre = m.Orange ? CouleurIndisponibiliteMatiere : 0;
        return m;
    }
    uint8_t genre = 0;
    // Pupils and rooms leave here with no mark.
    if (!GenreDiagnostic(section, genre))
        return m;
    const TypeDiagnostics t =
        diagnostics.DiagnosticsRessourceALaPlace(genre, objet, TypeDomaineHebdomadaire::Toutes(), uint32_t(place));
    // The marks are independent of each other. A resource held by a hard lock gets orange text,
    // plus the lock if the grid or the planning is shown; a hard unavailability adds the orange
    // square, whether or not the resource is occupied.
    m.Orange = t.Contient(DiagOccupe) || t.Contient(DiagOccupeVerrouilleSouple) || t.Contient(DiagOccupeVerrouilleDure);
    m.Verrou = t.Contient(DiagOccupeVerrouilleDure) && GrilleOuPlanning();
    m.Carre = t.Contient(DiagIndisponibiliteDureRessource) ? CouleurOrange() : 0;
    m.Ecart = t.Contient(DiagIndisponibiliteSoupleCours);
    return m;
}

void CouleursFantomeFicheRencontre(bool surListes, bool surGrille, TColor& fond, TColor& texte)
{
    // The lists win over the grid when the cursor is over both. Elsewhere the text is red, except
    // in consultation mode, which keeps the colour used over the lists.
    fond = clWhite;
    if (surListes)
        texte = 0x800000;
    else if (surGrille)
        texte = 0x008000;
    else
        texte = ModeConsultation() ? 0x800000 : CouleurRouge();
}

// ---- TFicheRencontre

TFicheRencontre::TFicheRencontre(QWidget* parent) : TQxFicheRubrique(parent)
{
    setWindowTitle(TexteTraduit("FicRubriqueRencontreFiche"));
    setObjectName(QStringLiteral("FicheRencontre"));
    SetColor(clWhite);
    RayonRubrique = 6;
    MargeRubrique = 0;

    LabelTitre = new QLabel(this);
    LabelTitre->setFont(PoliceFiche(true));
    LabelTitre->setText(TexteTraduit("FicRubriqueRencontre1Selectionnee"));
    ImageEtatRencontre = new QLabel(this);
    ImageEtatRencontre->setFixedSize(16, 16);
    BoutonFermer = new TQxFlatBoutonImage(this);
    TQxFlatBoutonImage::ChargerImageBouton(*BoutonFermer, "CroixPourFermetureFenetre");
    // Closing only hides the window; the instance stays registered and can be shown again.
    BoutonFermer->OnClick = [this](QObject*) { hide(); };

    PanelLegendeInfos = new TQxPanelArrondi(this);
    PanelLegendeInfos->SetColor(CouleurPanneauDuree);
    LabelDuree = new QLabel(PanelLegendeInfos);
    LabelDuree->setObjectName(QStringLiteral("LabelDuree"));
    LabelDuree->setFont(PoliceFiche(true));
    QPalette palette = LabelDuree->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    LabelDuree->setPalette(palette);
    LabelDuree->setText(TexteTraduit("FicRubriqueRencontreDuree"));
    LabelDuree->adjustSize();

    // The gap picture carries its letter, written once.
    FImageEcart = ImageRessource("DiagFicheCoursMarron", TClasseGraphique::Png, true);
    if (!FImageEcart.isNull())
        EcrireTexteSurImage(FImageEcart, TexteTraduit("LettreBitmapInterrencontre"), QStringLiteral("Arial"), 0,
                            clBlack, 9);

    MultiListes = new TQxMultiListes(this);
    // Lists are numbered from 1 and sections from 0, hence the "n - 1" and "s + 1" found
    // throughout.
    MultiListes->SetListCount(S::Nombre);
    MultiListes->SetDefaultRowHeight(15);
    MultiListes->SetOptions(goFixedVertLine | goVertLine | goFixedHorzLine | goRangeSelect | goThumbTracking);
    MultiListes->SetVokOptions(AvecModification | AvecMultiSelec | AvecSuppression);
    // The columns are emptied first so that the three added below get the numbers 1 to 3 that
    // Disposer resizes. The drawing routines count the same columns from 0.
    MultiListes->SupprimerColonnes();
    const auto section = [this](TVokStringList* liste) { return MultiListes->NumeroListe(liste->parentWidget()); };
    const auto titre = [this, section](TVokStringList* liste, int32_t colonne, int32_t, QRect& r, TListVokDrawState) {
        const int32_t n = section(liste);
        QPainter* p = liste->Canvas();
        if (n < 1 || n > S::Nombre || p == nullptr)
            return;
        p->setFont(PoliceFiche(false));
        p->setPen(Qt::black);
        if (colonne == 0)
            p->drawText(r.adjusted(Marge, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, TexteTraduit(TitresSections[n - 1]));
        else if (colonne == 1)
            p->drawText(r.adjusted(0, 0, -3, 0), Qt::AlignVCenter | Qt::AlignRight,
                        QString::number(std::max(MultiListes->NombreLignes(n) - 1, 0)));
    };
    // A data cell's routine, given the painter, the list and the row's item; nothing drawn without an item.
    const auto cellule = [this, section](auto dessin) -> TRoutineDessinColonne {
        return [this, section, dessin](TVokStringList* liste, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            // The object is looked up again at each paint, so the cells follow the selection
            // without a copy of it. The title row has no object and is left to the title routine.
            const int32_t n = section(liste);
            QPainter* p = liste->Canvas();
            if (const uint32_t objet = ObjetDeLigne(n, ligne); p != nullptr && objet != 0)
                dessin(*p, n, ligne, objet, r);
        };
    };
    MultiListes->AjouterColonne(
        "1", 85, titre, nullptr,
        cellule([this](QPainter& peintre, int32_t n, int32_t, uint32_t objet, const QRect& r) {
            QPainter* p = &peintre;
            const TMarquesElementFicheRencontre m = MarquesElementFicheRencontre(uint8_t(n - 1), objet, PlaceDuBloc());
            QRect texte = r.adjusted(Marge, 0, -2, 0);
            if (m.Verrou) {
                // The pictures' fuchsia is their transparent colour.
                const QImage verrou = ImageSansFuchsia(ImageRessource("VerrouRougePetit"));
                // QRect::right() is one pixel short of the true edge, hence the + 1. In a cell 100
                // wide starting at 0, the lock is drawn from 88 and the text's right side is set
                // to 86, so a long name is shortened before it reaches the picture.
                p->drawImage(QPoint(r.right() + 1 - 12, r.top() + 3), verrou);
                texte.setRight(r.right() + 1 - 14);
            }
            p->setFont(PoliceFiche(true));
            p->setPen(m.Orange ? QCouleur(CouleurOrange()) : QColor(Qt::black));
            p->drawText(texte, Qt::AlignVCenter | Qt::AlignLeft,
                        QFontMetrics(p->font()).elidedText(
                            QString::fromStdString(TexteElementFicheRencontre(uint8_t(n - 1), objet)), Qt::ElideRight,
                            std::max(texte.width(), 0)));
        }),
        [this](TVokStringList*, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
            continuer = false;
            ChangerMatiere(ligne);
        });
    MultiListes->AjouterColonne(
        "2", 75, titre, nullptr,
        cellule([this](QPainter& peintre, int32_t n, int32_t ligne, uint32_t objet, const QRect& r) {
            QPainter* p = &peintre;
            // While a block is held, this column shows its marks in place of the count. The square
            // takes pixels 2 to 11 and the gap picture starts at 14, so both can appear together;
            // a row with no mark falls through to its count.
            if (FBloc != nullptr) {
                const TMarquesElementFicheRencontre m = MarquesElementFicheRencontre(uint8_t(n - 1), objet, PlaceDuBloc());
                if (m.Carre != 0)
                    p->fillRect(QRect(r.left() + 2, r.top() + 3, 10, 10), QCouleur(m.Carre));
                if (m.Ecart && !FImageEcart.isNull())
                    p->drawImage(QPoint(r.left() + 14, r.top() + (r.height() - FImageEcart.height()) / 2), FImageEcart);
                if (m.Carre != 0 || m.Ecart)
                    return;
            }
            const TSelectionRencontres& contexte = SelectionRencontres();
            const TNoeudRencontres* noeud = contexte.NoeudALaLigneDesListes(uint32_t(ligne) + 1, uint8_t(n - 1));
            // A count of 1 is left out when a single meeting is selected, since it tells nothing.
            // With three meetings selected the count is written on each row, even when it is 1.
            if (noeud == nullptr || (contexte.Rencontres().size() <= 1 && noeud->Nombre <= 1))
                return;
            p->setFont(PoliceFiche(true));
            p->setPen(Qt::black);
            p->drawText(r.adjusted(0, 0, -3, 0), Qt::AlignVCenter | Qt::AlignRight, QString::number(noeud->Nombre));
        }),
        nullptr);
    // A filler: the title routine draws nothing for this column and it has no cell routine.
    MultiListes->AjouterColonne("3", 10, titre, nullptr, nullptr, nullptr);
    MultiListes->SurSelection = [this](QObject* liste) {
        auto* l = qobject_cast<TQxSkinListe*>(liste);
        const int32_t n = MultiListes->NumeroListe(l);
        // When nothing is selected row 0 is passed, which has no object, so the remembered
        // selection is cleared.
        if (l != nullptr && n >= 1)
            SelectionnerLigne(n, l->NombreLignesSelectionnees() > 0 ? int32_t(l->LigneSelectionnee(1)) : 0);
    };
    // A row dragged out of its list onto the meetings grid shows its resource there.
    MultiListes->SurSuppression = [this](QObject* liste) {
        auto* l = qobject_cast<TQxSkinListe*>(liste);
        const int32_t n = MultiListes->NumeroListe(l);
        // Nothing is dropped while the list is still busy with an action or when the grid is not
        // shown. Only the first selected row is used, even if several are selected.
        if (l == nullptr || n < 1 || l->Liste() == nullptr || l->Liste()->ActionEnCours() ||
            l->NombreLignesSelectionnees() == 0 || !GrilleRencontresActive())
            return;
        DeposerSurGrilleRencontre(uint8_t(n - 1), ObjetDeLigne(n, int32_t(l->LigneSelectionnee(1))), QCursor::pos());
    };
    MultiListes->SurAccederInfoFantome = [this](QObject* liste, int32_t, int32_t ligne) {
        const int32_t n = MultiListes->NumeroListe(qobject_cast<QWidget*>(liste));
        return ConseilElementFicheRencontre(uint8_t(n - 1), ObjetDeLigne(n, ligne));
    };
    MultiListes->SetSurAccederCouleursFantome([this](QObject*, TColor& fond, TColor& texte) {
        const TGrilleRencontre* grille = GrilleAffichee();
        CouleursFantomeFicheRencontre(SousLeCurseur(MultiListes), grille != nullptr && SousLeCurseur(grille), fond,
                                      texte);
    });
    // The whole body moves the window.
    for (QWidget* w : {static_cast<QWidget*>(LabelTitre), static_cast<QWidget*>(ImageEtatRencontre),
                       static_cast<QWidget*>(PanelLegendeInfos), static_cast<QWidget*>(LabelDuree)})
        w->installEventFilter(this);
    setMinimumHeight(0);
    resize(FLargeur, 254);
    // Registered last, once the widgets exist, because the hooks reach the sheet through this
    // pointer.
    GFiche = this;
}

TFicheRencontre::~TFicheRencontre()
{
    // If a newer sheet has registered itself since, its pointer must survive the end of this one.
    if (GFiche == this)
        GFiche = nullptr;
}

uint32_t TFicheRencontre::ObjetDeLigne(int32_t liste, int32_t ligne) const
{
    if (liste < 1 || liste > S::Nombre || ligne < 1)
        return 0;
    const TNoeudRencontres* noeud = SelectionRencontres().NoeudALaLigneDesListes(uint32_t(ligne) + 1, uint8_t(liste - 1));
    return noeud != nullptr && noeud->Section == liste - 1 ? noeud->Objet : 0;
}

void TFicheRencontre::SelectionnerLigne(int32_t liste, int32_t ligne)
{
    const uint32_t objet = ObjetDeLigne(liste, ligne);
    // Section 0 is also a real section, that of the first list, so it is the object being 0 that
    // means nothing is selected.
    FSectionSelectionnee = objet != 0 ? uint8_t(liste - 1) : 0;
    FObjetSelectionne = objet;
}

void TFicheRencontre::FixerBloc(TBlocRencontre* bloc)
{
    // The block's form is kept, not the block; Bloc() asks the form for its block at each call, so
    // its answer can become null and must be tested.
    FBloc = bloc != nullptr ? bloc->Forme() : nullptr;
}

TBlocRencontre* TFicheRencontre::Bloc() const
{
    return FBloc != nullptr ? FBloc->Bloc() : nullptr;
}

int32_t TFicheRencontre::PlaceDuBloc() const
{
    const TBlocRencontre* bloc = Bloc();
    // -1 means that there is no slot to diagnose, and MarquesElementFicheRencontre then returns no
    // marks.
    if (bloc == nullptr || bloc->Grille() == nullptr)
        return -1;
    return bloc->Grille()->MinuteAbsolue(bloc->Debut);
}

int32_t TFicheRencontre::LargeurLibelleDuree() const
{
    return LabelDuree->width();
}

void TFicheRencontre::DimensionnerListes(const TSelectionRencontres& contexte)
{
    // At least one row is kept per list, so that the title of an empty section stays visible.
    for (uint8_t s = 0; s < S::Nombre; ++s)
        MultiListes->ChangerNombreLignes(s + 1, int32_t(std::max<uint32_t>(contexte.NombreNoeudsSection(s), 1)));
}

void TFicheRencontre::MettreAJourEntete(const TSelectionRencontres& contexte)
{
    const std::vector<uint32_t>& rencontres = contexte.Rencontres();
    const uint32_t n = uint32_t(rencontres.size());
    ImageEtatRencontre->move(1, ImageEtatRencontre->y());
    std::string titre = TitreFicheRencontre(n);
    // A selected teacher or guardian stays selected while a current meeting still has him.
    const bool garde = FObjetSelectionne != 0 && (FSectionSelectionnee == S::Professeur ||
                                                  FSectionSelectionnee == S::Responsable) &&
                       std::any_of(rencontres.begin(), rencontres.end(), [&](uint32_t m) {
                           return FSectionSelectionnee == S::Professeur ? ProfesseurRencontre(m) == FObjetSelectionne
                                                                        : ResponsableDeRencontre(FObjetSelectionne, m);
                       });
    // A selected subject, pupil or room is therefore forgotten at each header update, as is a
    // teacher or guardian whom none of the meetings has any more.
    if (!garde) {
        FSectionSelectionnee = 0;
        FObjetSelectionne = 0;
    }
    if (n > 0) {
        LabelDuree->setText(QString::fromStdString(TexteDureeFicheRencontre(n, contexte.DureeTotale())));
        LabelDuree->adjustSize();
        LabelDuree->show();
    }
    // Each header update allows editing again, so a refusal given through AutoriserEdition lasts
    // only until the next one.
    FEdition = true;
    ImageEtatRencontre->hide();
    // The date and the state picture describe one meeting, so they are left out when several are
    // selected.
    if (n == 1) {
        titre += TexteDateFicheRencontre(rencontres.front());
        // The leading :: is needed: inside the class the plain name means the label, not the
        // function that names the picture.
        const QImage etat = ImageSansFuchsia(ImageRessource(::ImageEtatRencontre(EtatDeRencontre(rencontres.front()))));
        if (!etat.isNull()) {
            ImageEtatRencontre->setPixmap(QPixmap::fromImage(etat));
            ImageEtatRencontre->show();
        }
    }
    LabelTitre->setText(QString::fromStdString(titre));
    LabelTitre->adjustSize();
    // Must come after the labels are adjusted, since their widths enter the computation.
    CalculerTailles();
}

void TFicheRencontre::Afficher(const TSelectionRencontres& contexte)
{
    // The window is hidden and shown again because the sizes and the position are applied in
    // showEvent. A sheet that was hidden stays hidden, and an empty selection leaves it hidden in
    // both cases.
    const bool visible = isVisible();
    hide();
    MultiListes->ViderSelections();
    MettreAJourEntete(contexte);
    if (contexte.Rencontres().empty()) {
        DimensionnerListes(TSelectionRencontres());
        return;
    }
    DimensionnerListes(contexte);
    if (visible)
        show();
}

void TFicheRencontre::Rafraichir(const TSelectionRencontres& contexte, bool garderCachee)
{
    TEtatAffichagesRencontres& a = AffichagesRencontres();
    // Works only on a pending request, which is cleared at the end, so repeated calls do nothing
    // until the flag is set again.
    if (!a.Redessiner)
        return;
    hide();
    MultiListes->ViderSelections();
    FSectionSelectionnee = 0;
    FObjetSelectionne = 0;
    // With no meeting, garderCachee decides: true leaves the sheet hidden with its lists reduced,
    // false shows it empty. Unlike Afficher, this also shows a sheet that was hidden.
    if (!contexte.Rencontres().empty() || !garderCachee) {
        DimensionnerListes(contexte);
        MettreAJourEntete(contexte);
        show();
    } else
        DimensionnerListes(TSelectionRencontres());
    a.Redessiner = false;
}

void TFicheRencontre::RafraichirListes()
{
    // Redraws in place, without hiding the window or recounting the rows; a change in the number
    // of rows needs Afficher or Rafraichir.
    MultiListes->RafraichirListes();
    MettreAJourEntete(SelectionRencontres());
}

void TFicheRencontre::AutoriserEdition(bool autoriser)
{
    if (autoriser == FEdition)
        return;
    FEdition = autoriser;
    MultiListes->RafraichirListes();
}

void TFicheRencontre::ChangerMatiere(int32_t ligne)
{
    TSelectionRencontres& contexte = SelectionRencontres();
    const uint32_t ancienne = ObjetDeLigne(1, ligne);
    if (!FEdition || ancienne == 0 || ModeConsultation())
        return;
    // Starts as the present subject and is replaced by the choice; a cancelled choice or the same
    // subject changes nothing.
    uint32_t nouvelle = ancienne;
    const QRect sur = frameGeometry();
    if (!ChoisirMatiereDansSelection(nouvelle, "FicRubriqueRencontreSelecMatiere", "FicRubriqueRencontreAnnuler",
                                     AvecCodesMatieres(), &sur) ||
        nouvelle == ancienne)
        return;
    // The meetings are gathered before any change because the loop below removes and adds them in
    // the very list being read. If 4, 7 and 9 are selected and 7 has another subject, only 4 and 9
    // are gathered.
    std::vector<uint32_t> changees;
    for (uint32_t m : std::vector<uint32_t>(contexte.Rencontres()))
        if (LireRencontre(m).PointeurMatiere == ancienne)
            changees.push_back(m);
    for (uint32_t m : changees) {
        // Out of the context and back, so that its subject row follows.
        contexte.RetirerRencontre(m);
        ModifierMatiereRencontreN(m, nouvelle);
        contexte.AjouterRencontre(m);
    }
    // The flag must be raised before the refresh, since Rafraichir returns at once without it.
    AffichagesRencontres().Redessiner = true;
    ActualiserAffichagesRencontres();
    // The blocks write their subject.
    RafraichirRencontresDansLesGrilles(changees);
}

void TFicheRencontre::CalculerTailles()
{
    const TSelectionRencontres& contexte = SelectionRencontres();
    const QFontMetrics mesure(PoliceFiche(true));
    const int32_t verrou = ImageRessource("VerrouRougePetit").width();
    // Never narrower than this. Room for the lock is counted for each text, so a lock appearing
    // later needs no wider window: a text of 120 with a picture of 10 asks for 120 + 10 + 12 =
    // 142.
    int32_t element = 106;
    for (uint8_t s = 0; s < S::Nombre; ++s)
        for (uint32_t i = 1; i < contexte.NombreNoeudsSection(s); ++i)
            if (const TNoeudRencontres* noeud = contexte.NoeudALaLigneDesListes(i + 1, s))
                element = std::max(element, mesure.horizontalAdvance(QString::fromStdString(
                                                TexteElementFicheRencontre(s, noeud->Objet))) +
                                                verrou + 12);
    FLargeurElement = element;
    const int32_t listes = 62 + element + 10 + 2 + 2 + MultiListes->LargeurAscenseur();
    // The title stays whole beside the state picture and the close button.
    const int32_t titre = LabelTitre->width() + ImageEtatRencontre->width() + 4 + BoutonFermer->width() + 6;
    // The title spans the whole window, so the margins added at the end are first taken off it.
    // With lists needing 197, a title of 300 counts as 280 and gives a width of 300; a short title
    // gives 217.
    FLargeur = std::max({LabelDuree->width() + 10, listes, titre - 2 * Marge - 10}) + 2 * Marge + 10;
    // Repeats the vertical stack built in Disposer, and both must change together. With a title
    // and a duration 12 high it is 12 + 4 + 3 + 18 + 3 = 40.
    const int32_t hautListes = LabelTitre->height() + 4 + 3 + std::max(LabelDuree->height() + 6, 18) + 3;
    int32_t hauteurListes = 0;
    for (int32_t n = 1; n <= S::Nombre; ++n) {
        const TQxSkinListe* l = MultiListes->Liste(n);
        // The least height shows the title row and one data row per list, or the title alone when
        // the section is empty. Each list after the first counts one pixel less.
        hauteurListes += HauteurListePourLignes(l, MultiListes->NombreLignes(n) < 2 ? 1 : 2) - (n > 1 ? 1 : 0);
    }
    const QImage poignee = ImageRessource("AgrandissementFicheCours");
    FHauteurMinimale = hauteurListes + 1 + hautListes + (poignee.isNull() ? 6 : poignee.height()) + 4;
}

void TFicheRencontre::Placer()
{
    const TGrilleRencontre* grille = GrilleAffichee();
    const std::vector<uint32_t>& rencontres = SelectionRencontres().Rencontres();
    // Without a shown grid or a selected meeting the window stays where it is.
    if (grille == nullptr || rencontres.empty() || grille->ZoneDessin() == nullptr)
        return;
    // Stays an empty rectangle when the first meeting has no slot.
    QRect cellule;
    const int32_t place = PlaceRencontre(rencontres.front());
    if (place != PlaceRencontreAucune) {
        const int32_t relative = grille->MinuteRelative(place);
        // The cell is given by hour and minute: a relative minute of 135 gives 2 and 15. The
        // rectangle is in the drawing area's coordinates and is moved to the screen's next.
        const QRect r = grille->RectangleCellule({relative / 60, relative % 60});
        cellule = QRect(grille->ZoneDessin()->mapToGlobal(r.topLeft()), r.size());
    }
    const QRect fiche = frameGeometry();
    move(PositionFicheCours(fiche, cellule, BureauFicheCours()(fiche.center())));
}

void TFicheRencontre::showEvent(QShowEvent* e)
{
    // The sizes are applied before any placing, which relies on the window's geometry. The width
    // is imposed, while the height only grows to the minimum, so a taller window keeps its height.
    CalculerTailles();
    setMinimumHeight(FHauteurMinimale);
    setFixedWidth(FLargeur);
    if (height() < FHauteurMinimale)
        resize(FLargeur, FHauteurMinimale);
    Disposer();
    if (!FPlacee && !testAttribute(Qt::WA_Moved)) {
        // Centred on the screen at first, unless placed before.
        FPlacee = true;
        const QRect bureau = BureauFicheCours()(QCursor::pos());
        move(bureau.center() - QPoint(width() / 2, height() / 2));
    }
    // Comes after the centring, so that a shown grid has the last word on the position.
    Placer();
    TQxFicheRubrique::showEvent(e);
    MettreAuPremierPlan(this);
}

void TFicheRencontre::resizeEvent(QResizeEvent* e)
{
    TQxFicheRubrique::resizeEvent(e);
    Disposer();
}

void TFicheRencontre::Disposer()
{
    // The flag stops a resize caused by the layout from starting it again; the null test covers a
    // resize arriving before the lists are built.
    if (FDisposition || MultiListes == nullptr)
        return;
    FDisposition = true;
    // Placed first, because the lists' height is measured down to its top.
    PlacerPoignee();
    // The title starts at 21 beside the 16 pixel state picture, and at 8 when the picture is
    // hidden.
    const int32_t gauche = ImageEtatRencontre->isVisible() ? 1 + ImageEtatRencontre->width() + 4 : Marge + 3;
    LabelTitre->move(gauche, 4);
    ImageEtatRencontre->move(1, LabelTitre->y() + (LabelTitre->height() - ImageEtatRencontre->height()) / 2);
    BoutonFermer->move(width() - BoutonFermer->width() - 2, 1);
    const int32_t largeurListes = width() - 2 * Marge;
    const int32_t hautPanneau = LabelTitre->y() + LabelTitre->height() + 3;
    PanelLegendeInfos->setGeometry(Marge, hautPanneau, largeurListes, std::max(LabelDuree->height() + 6, 18));
    LabelDuree->move(6, (PanelLegendeInfos->height() - LabelDuree->height()) / 2);
    const int32_t hautListes = PanelLegendeInfos->geometry().bottom() + 1 + 3;
    MultiListes->setGeometry(Marge, hautListes, largeurListes, std::max(Poignee().top() - 2 - hautListes, 20));
    // Column 1 takes the width the count and the filler leave.
    const int32_t bord = 1;
    const int32_t troisieme = 10 - 2 * bord;
    MultiListes->RetaillerColonne(2, 62);
    MultiListes->RetaillerColonne(3, troisieme);
    // In a window 217 wide the lists get 207; with a scroll bar of 15, column 1 takes 207 - 62 - 8
    // - 15 - 6 = 116. The measured text width is its lower limit.
    MultiListes->RetaillerColonne(
        1, std::max(FLargeurElement, MultiListes->width() - 62 - troisieme - MultiListes->LargeurAscenseur() - 6));
    MultiListes->Disposer();
    // The banner is all that lies above the lists, so its height follows the title and the
    // duration panel.
    HauteurBandeau = hautListes;
    CreerRegion();
    FDisposition = false;
}

// ---- The program's sheet

TFicheRencontre* FicheRencontre() { return GFiche; }

void InscrireFicheRencontre()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheRencontre", [] { return std::make_unique<TFicheRencontre>(); });
    // The hooks look the sheet up when called and capture nothing, so they can outlive it and do
    // nothing when there is none.
    CrochetsGrilleRencontre& c = CrochetsDeLaGrilleRencontre();
    c.RafraichirFicheRencontre = [] {
        // The true keeps the sheet hidden when the selection is empty.
        if (TFicheRencontre* f = FicheRencontre())
            f->Rafraichir(SelectionRencontres(), true);
    };
    c.AfficherFicheRencontre = [] {
        if (TFicheRencontre* f = FicheRencontre())
            f->Afficher(SelectionRencontres());
    };
    c.RafraichirListesFiche = [] {
        // A hidden sheet is skipped: its cells read the selection when they are next painted.
        if (TFicheRencontre* f = FicheRencontre(); f != nullptr && f->isVisible())
            f->RafraichirListes();
    };
    c.CacherFicheRencontre = [] {
        if (TFicheRencontre* f = FicheRencontre())
            f->hide();
    };
    c.BlocDeLaFiche = [](TBlocRencontre* bloc) {
        if (TFicheRencontre* f = FicheRencontre())
            f->FixerBloc(bloc);
    };
}
