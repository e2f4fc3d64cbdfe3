/*
 * Shows one course over a set of weeks as a frame with an information panel, six lists (subject,
 * then five kinds of resources) and two buttons. The constructor loads FContexte once, and the
 * texts, counts and linked selections of the rows are read from its nodes. Rafraichir carries that
 * content to the widgets, then Dimensionner lays them out from the label sizes and row counts
 * found there, so it belongs after a refresh. ChangerDiagnostics switches the rows between
 * occurrence counts and diagnostic pictures. User actions leave the frame as requests posted to
 * the sheet or through the SurEdition callback.
 */
#include "absences/ui/CadreFicheCours.h"
#include "model/courses/LectureCours.h"
#include "placement/solver/ContextePlacement.h"

#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/FicheActualisee.h"
#include "absences/WinAbsen.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "controls/base/ImagesApplication.h"
#include "controls/base/QxArrondi.h"
#include "controls/lists/QxMultiListe.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/ui/FicheCours.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/services/UtilitairesCouleur.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoom.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/FrequencesCours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinMatiere.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/ui/WinAffLegendeDiagnostic.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace {

constexpr TColor GrisCadreAnnule = 0x737373;
// Indexed by list number minus one, like the two request tables below: the classes are list 4,
// index 3.
constexpr const char* TitresListesCadre[6] = {"FicRubriMatieres", "FicRubriProfesseurs", "FicRubriGroupes",
                                         "FicRubriClasses",  "FicRubriParties",     "FicRubriSalles"};
// The requests of a click and of a removal, by kind 1 (teachers) to 5 (rooms).
constexpr int32_t RequetesClicCadre[6] = {RequeteFicheActualisee::ChoisirMatiere,   RequeteFicheActualisee::RemplacerProfesseur,
                                     RequeteFicheActualisee::RemplacerGroupe,  RequeteFicheActualisee::RemplacerClasse,
                                     RequeteFicheActualisee::RemplacerPartie,  RequeteFicheActualisee::RemplacerSalle};
// The subject has no removal request; SupprimerLigne turns list 1 away before this table is read.
constexpr int32_t RequetesRetraitCadre[6] = {0,
                                        RequeteFicheActualisee::RetirerProfesseur,
                                        RequeteFicheActualisee::RetirerGroupe,
                                        RequeteFicheActualisee::RetirerClasse,
                                        RequeteFicheActualisee::RetirerPartie,
                                        RequeteFicheActualisee::RetirerSalle};

// Reads as false while no hook is registered.
bool AccessibiliteCadre()
{
    const auto& a = CrochetsDesImagesApplication().AccessibiliteCouleur;
    return a && a();
}

QFont PoliceCadreFiche(bool gras)
{
    QFont f("Arial", 8);
    f.setBold(gras);
    return f;
}

// The subject rules a course can break at a place, and a resource taken there.
constexpr TypeDiagnostics DiagnosticsMatiereCadre =
    TypeDiagnostics::DeA(DiagSuccessionMatiere, DiagMatieresIncompatiblesDeuxJours) |
    TypeDiagnostics::DeA(DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ);
constexpr TypeDiagnostics DiagnosticsOccupeCadre = TypeDiagnostics::DeA(DiagOccupe, DiagOccupeVerrouilleDure);
constexpr TypeDiagnostics DiagnosticsVerrousCadre{DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure};

// The stores of the normal timetable's placement and of the replacements' evaluation; either may be missing.
std::array<const TDiagnostics*, 2> StocksDiagnosticsCadre()
{
    const TJeuDeContraintesCours* jeu = ContextePlacement().JeuRemplacements.get();
    // The order is a convention: index 0 is the normal timetable and index 1 the replacements, in
    // DiagnosticsLigne as in the pictures of DessinerCompte. A null entry is skipped there.
    return {ContextePlacement().Diagnostics,
            jeu != nullptr && jeu->ValeursEnCours != nullptr ? jeu->ValeursEnCours->Diagnostics : nullptr};
}

bool StatutDeSubstitutCadre(uint8_t statut) { return statut >= StatutCours::Remplacement && statut <= StatutCours::Permanence; }

bool LireCoursCadre(uint32_t cours, TCours& c) { return LireCours(cours, c); }

} // namespace

std::string TexteRessourceCadreFiche(const ContexteCours& contexte, uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                     int32_t liste, int32_t ligne, bool* indisponible)
{
    if (indisponible != nullptr)
        *indisponible = false;
    if (liste == 1)
        return TexteLigneFicheCours(contexte, liste, ligne);
    if (liste < 2 || liste > 6 || ligne < 1)
        return {};
    // Rank 1 of a kind is its heading, so row n is rank n + 1, and the node kind is the list
    // number minus one: row 1 of list 4 asks for rank 2 of kind 3.
    const TNoeudContexte* noeud = NoeudDeRangDansGenre(uint32_t(ligne) + 1, uint8_t(liste - 1), contexte);
    if (noeud == nullptr || noeud->Genre != liste - 1 || noeud->Ressource == 0)
        return {};
    const uint8_t genre = RangDeGenre(uint8_t(liste - 1));
    std::string texte;
    NomRessourceAffichable(genre, noeud->Ressource, nullptr, texte, "", false, 0, 0);
    if (texte.empty())
        texte = TraduireCle("FicRubriAucun");
    if (genre == GenreRessource::Classe || genre == GenreRessource::Partie) {
        TypeDomaineHebdomadaire communes{};
        SemainesCommunesRessourceDuCours(genre, noeud->Ressource, cours, communes, semaines);
        // A class or part that shares with the course fewer weeks than those displayed is flagged
        // as unavailable; the row painter then writes it in grey.
        if (!(communes == semaines)) {
            if (indisponible != nullptr)
                *indisponible = true;
            // The groups list counts its heading.
            if (contexte.NombreGenre[GenreNoeud::Groupe] > 2) {
                // A count above 2 means two groups at least. The suffix names the first group
                // linked to the class or part, or xxx when no link leads to one.
                uint32_t groupe = 0;
                for (uint32_t i = 0; i < NombreElementsNoeud(*noeud) && groupe == 0; ++i) {
                    uint8_t g = 0;
                    uint32_t r = 0;
                    ElementNoeud(*noeud, i, g, r);
                    if (g == GenreRessource::Groupe)
                        groupe = r;
                }
                texte += " [" + (groupe != 0 ? groupes::NomGroupe(groupe) : std::string("xxx")) + "]";
            }
        }
    } else if (genre == GenreRessource::Salle)
        texte += NomGroupeDeSalles(noeud->Ressource, true, true);
    return texte;
}

void CouleursFantomeCadreFiche(bool grilleAbsenceClasse, bool surListes, bool surGrille, bool consultation,
                               TColor& fond, TColor& texte)
{
    // TColor keeps blue in its high byte and red in its low one, so 0x0000FF is red and 0x800000
    // navy.
    constexpr TColor Rouge = 0x0000FF, Blanc = 0xFFFFFF, Marine = 0x800000, Vert = 0x008000;
    fond = Blanc;
    texte = Rouge;
    if (!grilleAbsenceClasse)
        return;
    // The lists win when the cursor is over both lists and grid. Elsewhere on the screen,
    // consultation mode gives navy, and otherwise the red on white set above stays.
    if (surListes || (!surGrille && consultation)) {
        fond = Marine;
        texte = Blanc;
    } else if (surGrille) {
        fond = Vert;
        texte = Blanc;
    }
}

TOccupationCadre OccupationDuCours(uint32_t cours)
{
    TCours c{};
    if (!LireCoursCadre(cours, c))
        return {};
    // The weeks are the course's whole domain; ChangerDiagnostics narrows them to those of the
    // frame.
    return {PlaceCours(cours), c.Duree, c.DomaineCours};
}

CrochetsFicheCoursActualisee& CrochetsDeFicheCoursActualisee()
{
    // One set of hooks serves all the frames. Any of them may be empty, so callers test a hook
    // before calling it.
    static CrochetsFicheCoursActualisee crochets;
    return crochets;
}

TCadreFicheCours::TCadreFicheCours(QWidget* fenetre, IFicheDesCadres* fiche, TCustomGrilleZoom* grille,
                                   const TypeDomaineHebdomadaire& semaines, uint32_t cours)
    : TQxSkinFrame(fenetre), FFenetre(fenetre), FFiche(fiche), FGrille(grille), FSemaines(semaines), FCours(cours)
{
    setObjectName(QStringLiteral("CadreFicheCours"));
    PanelInformationBordure = new TQxPanelArrondi(this);
    PanelInformationBordure->SetLargeurBordure(3);
    PanelInformationBordure->SetBordure(false);
    PanelInformations = new TQxPanelArrondi(PanelInformationBordure);
    const auto libelle = [this](const char* nom) {
        QLabel* l = new QLabel(PanelInformations);
        l->setObjectName(QString::fromLatin1(nom));
        l->setFont(PoliceCadreFiche(true));
        return l;
    };
    LabelValeurDuree = libelle("LabelValeurDuree");
    LabelValeurPlace = libelle("LabelValeurPlace");
    LabelValeurFrequence = libelle("LabelValeurFrequence");
    LabelCours = libelle("LabelCours");
    LabelCours->setAlignment(Qt::AlignCenter);
    ImageCoEnseignement = new QLabel(PanelInformations);
    ImageCoEnseignement->setPixmap(QPixmap::fromImage(ImageRessource("CoursCoEnseignementSelection")));
    ImageCoEnseignement->adjustSize();
    // A double click goes to the label or picture under the cursor rather than to the panel around
    // it, so the filter sits on these children too.
    for (QWidget* w : {static_cast<QWidget*>(PanelInformationBordure), static_cast<QWidget*>(PanelInformations),
                       static_cast<QWidget*>(LabelValeurDuree), static_cast<QWidget*>(LabelValeurPlace),
                       static_cast<QWidget*>(LabelValeurFrequence), static_cast<QWidget*>(LabelCours),
                       static_cast<QWidget*>(ImageCoEnseignement)})
        w->installEventFilter(this);

    MultiListes = new TQxMultiListes(this);
    MultiListes->SetListCount(6);
    MultiListes->SetVokOptions(static_cast<TVokOptions>((MultiListes->VokOptions() | AvecSuppression) &
                                                        ~(AvecCreation | AvecModification)));
    MultiListes->SupprimerColonnes();
    // The drawing callbacks receive the inner string list; its parent is the widget MultiListes
    // knows by number.
    const auto numero = [this](TVokStringList* liste) { return MultiListes->NumeroListe(liste->parentWidget()); };
    // Column 1 of a heading names the list, column 2 counts its rows.
    const auto titre = [this, numero](TVokStringList* liste, int32_t colonne, int32_t, QRect& r, TListVokDrawState) {
        const int32_t n = numero(liste);
        QPainter* p = liste->Canvas();
        if (n < 1 || n > 6 || p == nullptr)
            return;
        p->setFont(PoliceCadreFiche(false));
        p->setPen(Qt::black);
        // The index here starts at 0: 0 draws the title, 1 the count and 2 nothing. The count
        // leaves the heading row out, so a list of 3 rows shows 2.
        if (colonne == 2)
            return;
        if (colonne != 0) {
            p->drawText(r.adjusted(0, 0, -3, 0), Qt::AlignVCenter | Qt::AlignRight,
                        QString::number(std::max(MultiListes->NombreLignes(n) - 1, 0)));
            return;
        }
        const QImage ajout = ImageSansFuchsia(ImageRessource("+AjoutItem", TClasseGraphique::Bitmap));
        if (n > 1 && FEditable)
            p->drawImage(QPoint(r.left(), r.top() + (r.height() - ajout.height()) / 2), ajout);
        // The text is shifted by the picture's width even when no picture is drawn, so the title
        // stays in place when FEditable changes.
        p->drawText(r.adjusted(ajout.width() + 2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                    TexteTraduit(TitresListesCadre[n - 1]));
    };
    MultiListes->AjouterColonne(
        "1", 85, titre, nullptr,
        [this, numero](TVokStringList* liste, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            const int32_t n = numero(liste);
            QPainter* p = liste->Canvas();
            if (n < 1 || n > 6 || p == nullptr)
                return;
            uint8_t genre = 0;
            uint32_t ressource = 0;
            if (!RessourceDeLigne(n, ligne, genre, ressource))
                return;
            int32_t gauche = 5;
            if (n == 1) {
                p->fillRect(QRect(r.left() + 5, r.top() + 2, 10, std::max(r.height() - 4, 1)),
                            QCouleur(TColor(ressource > 1 ? CouleurDeMatiere(ressource) : GrisCadreAnnule)));
                gauche = 20;
            }
            QFont f = PoliceCadreFiche(true);
            // With diagnostics a row taken at the place (or a subject rule broken there) is red; without, a
            // resource whose absence cancels the course in the weeks is struck out.
            const bool rouge = FDiagnostics && LigneEnRouge(n, ligne);
            if (n > 1 && !FDiagnostics && CoursAnnuleParAbsenceDeRessource(FCours, FSemaines, genre, ressource))
                f.setStrikeOut(true);
            bool indisponible = false;
            const std::string texte = TexteRessourceCadreFiche(FContexte, FCours, FSemaines, n, ligne, &indisponible);
            p->setFont(f);
            // Red wins over grey: a row that is both taken at the place and partly unavailable is
            // drawn red.
            p->setPen(rouge ? QCouleur(CouleurRouge()) : indisponible ? QColor(Qt::gray) : QColor(Qt::black));
            p->drawText(r.adjusted(gauche, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                        QFontMetrics(f).elidedText(QString::fromStdString(texte), Qt::ElideRight,
                                                   std::max(r.width() - gauche - 5, 0)));
        },
        nullptr);
    // Columns 2 and 3 make one cell, drawn with column 3 over both.
    MultiListes->AjouterColonne("2", 20, titre, nullptr, nullptr, nullptr);
    MultiListes->AjouterColonne(
        "3", 15, titre, nullptr,
        [this, numero](TVokStringList* liste, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            const int32_t n = numero(liste);
            if (QPainter* p = liste->Canvas(); p != nullptr && n >= 1 && n <= 6)
                DessinerCompte(*p, n, ligne, r.adjusted(-MultiListes->LargeurColonne(2), 0, 0, 0));
        },
        nullptr);
    MultiListes->SurSuppression = [this](QObject* liste) {
        auto* l = qobject_cast<TQxSkinListe*>(liste);
        const int32_t n = MultiListes->NumeroListe(l);
        if (l == nullptr || n < 1 || l->Liste() == nullptr || l->NombreLignesSelectionnees() == 0)
            return;
        // The first selected row alone is removed. The cursor position goes along as the drop
        // point, used when the row was dragged.
        SupprimerLigne(n, int32_t(l->LigneSelectionnee(1)), !l->Liste()->ActionEnCours(), QCursor::pos());
    };
    MultiListes->SurAccederInfoFantome = [this](QObject* liste, int32_t, int32_t ligne) {
        return TexteRessourceCadreFiche(FContexte, FCours, FSemaines,
                                        MultiListes->NumeroListe(qobject_cast<QWidget*>(liste)), ligne);
    };
    MultiListes->SetSurAccederCouleursFantome([this](QObject*, TColor& fond, TColor& texte) {
        // Worked out from the cursor at each request, so the colours can change as the row is
        // dragged from the lists to the grid.
        const QPoint curseur = QCursor::pos();
        const auto& courante = CrochetsDeFicheCoursActualisee().GrilleAbsenceClasseCourante;
        const bool surListes = MultiListes->isVisible() && MultiListes->rect().contains(MultiListes->mapFromGlobal(curseur));
        const bool surGrille = FGrille && FGrille->isVisible() && FGrille->rect().contains(FGrille->mapFromGlobal(curseur));
        CouleursFantomeCadreFiche(courante && courante(), surListes, surGrille, ModeConsultation(), fond, texte);
    });
    MultiListes->SurSelection = [this](QObject* liste) { SelectionnerLigne(qobject_cast<TQxSkinListe*>(liste)); };
    // Mouse presses in a list arrive at its viewport; eventFilter recognises a list by comparing
    // with these same objects.
    for (int32_t n = 1; n <= 6; ++n)
        if (TQxSkinListe* l = MultiListes->Liste(n); l != nullptr && l->Liste() != nullptr)
            l->Liste()->viewport()->installEventFilter(this);

    BtnEdition = new TQxbsSkinButton(this);
    BtnEdition->setObjectName(QStringLiteral("BtnEdition"));
    BtnEdition->OnClick = [this](QObject*) { BtnEditionClick(); };
    BtnDeplacement = new TQxbsSkinButton(this);
    BtnDeplacement->setObjectName(QStringLiteral("BtnDeplacement"));
    BtnDeplacement->SetCaption(TexteTraduit("FrameFicheCoursAutreSemaine"));
    BtnDeplacement->OnClick = [this](QObject*) { BtnDeplacementClick(); };

    // The context has to be complete before Rafraichir, which takes the row counts from it. The
    // destructor empties it.
    InitialiserContexteCours(FContexte);
    RemplirContexteRessourcesCours(FCours, false, FContexte, FSemaines);
    // The links between groups and their classes and parts, for the group suffix and the linked selection.
    RemplirElementsContexte(FContexte);
    Rafraichir();
}

TCadreFicheCours::~TCadreFicheCours() { ViderContexteCours(FContexte); }

uint8_t TCadreFicheCours::Statut() const { return StatutCoursDe(FCours); }

// The common gate from a row to its resource: it refuses the heading, rows without a node and
// nodes of another kind or without resource, and writes the two outputs on success only. The
// subject comes back with genre 0, which is also the teachers' genre, so callers must tell the two
// apart by the list number.
bool TCadreFicheCours::RessourceDeLigne(int32_t liste, int32_t ligne, uint8_t& genre, uint32_t& ressource) const
{
    if (liste < 1 || liste > 6 || ligne < 1)
        return false;
    const TNoeudContexte* noeud = NoeudDeRangDansGenre(uint32_t(ligne) + 1, uint8_t(liste - 1), FContexte);
    if (noeud == nullptr || noeud->Genre != liste - 1 || noeud->Ressource == 0)
        return false;
    genre = liste == 1 ? 0 : RangDeGenre(uint8_t(liste - 1));
    ressource = noeud->Ressource;
    return true;
}

void TCadreFicheCours::Rafraichir()
{
    // The context's counts include the heading; the floor of 1 keeps that row for a kind with
    // nothing in it. The context itself is not read again here.
    for (int32_t n = 1; n <= 6; ++n)
        MultiListes->ChangerNombreLignes(n, int32_t(std::max<uint32_t>(FContexte.NombreGenre[n - 1], 1)));
    RemplirInformations();
    RemplirBoutons();
    MultiListes->RafraichirListes();
}

void TCadreFicheCours::RemplirInformations()
{
    TCours c{};
    const bool existe = LireCoursCadre(FCours, c);
    // Grey stands in when the course cannot be read or has no subject.
    const TColor matiere = existe && c.Matiere != 0 ? TColor(CouleurDeMatiere(c.Matiere)) : GrisCadreAnnule;
    bool annule = false;
    if (existe && StatutDeSubstitutCadre(c.StatutCours)) {
        FCouleurPanneau = matiere;
        LabelCours->setVisible(true);
        LabelCours->setStyleSheet(QStringLiteral("color: blue"));
    } else if (existe && c.StatutCours == StatutCours::Enseignement) {
        // A teaching course is searched for a cancellation or replacement in the frame's weeks;
        // its red label shows in that case alone, whereas a substitute course has its blue label
        // in any case.
        annule = EmploiDuTempsParSemaine().CoursAnnuleOuRemplaceDansSemaines(FCours, FSemaines);
        FCouleurPanneau = annule ? GrisCadreAnnule : matiere;
        LabelCours->setVisible(annule);
        LabelCours->setStyleSheet(QStringLiteral("color: red"));
    }
    PanelInformations->SetColor(FCouleurPanneau);
    LabelCours->setText(QString::fromStdString(" " + TexteEtatSubstitution(FCours, FSemaines) + " "));
    LabelCours->setFixedWidth(std::max(QFontMetrics(LabelCours->font()).horizontalAdvance(LabelCours->text()) + 2, 100));
    // White goes on the grey of a cancelled course; otherwise the text colour is derived from the
    // panel's, which must be settled by then.
    FCouleurValeurs = annule ? TColor(0xFFFFFF) : CouleurTexteContrastee(FCouleurPanneau);
    for (QLabel* l : {LabelValeurDuree, LabelValeurPlace, LabelValeurFrequence}) {
        QPalette palette = l->palette();
        palette.setColor(QPalette::WindowText, QCouleur(FCouleurValeurs));
        l->setPalette(palette);
    }
    // A parent course shows how many child courses it has in place of a length.
    if (existe && c.Parente == ParenteCours::Pere)
        LabelValeurDuree->setText(QString::fromStdString(std::to_string(NombreCoursFils(FCours)) + " " +
                                                         TraduireCle("FicRubriSeances")));
    else
        AfficherDuree(existe ? c.Duree : 0);
    const bool place = existe && (c.Etat == EtatCours::Impose || c.Etat == EtatCours::ToujoursPose ||
                                  c.Etat == EtatCours::Pose);
    // The place is turned into a date with the first week of the frame. An empty set of weeks
    // yields no such week, and the label is hidden.
    const int32_t premiere = TMethodesDomaine::PremiereSemaine(FSemaines);
    LabelValeurPlace->setVisible(place && premiere > 0);
    LabelValeurPlace->setText(place && premiere > 0
                                  ? QString::fromStdString("  -  " + TexteDatePlace(PlaceCours(FCours), premiere, 6))
                                  : QString());
    bool alterne = false;
    std::string frequence;
    if (existe) {
        // The frequence text is built from the current course, so SurCours wraps the call. The
        // callback also sets `alterne`, which underlines the label below.
        frequence = SurCours(FCours, std::string{}, [&] { return TexteFrequenceCoursCourant(alterne); });
    }
    LabelValeurFrequence->setVisible(!frequence.empty());
    LabelValeurFrequence->setText(QString::fromStdString(frequence.empty() ? "" : "  -  " + frequence));
    QFont f = LabelValeurFrequence->font();
    f.setUnderline(alterne);
    LabelValeurFrequence->setFont(f);
    ImageCoEnseignement->setVisible(existe && c.StatutCours == StatutCours::Enseignement &&
                                    c.Parente == ParenteCours::Simple && c.CoEnseignement != 0);
    // Dimensionner lines these labels up by their widths, which must match the new texts.
    for (QLabel* l : {LabelValeurDuree, LabelValeurPlace, LabelValeurFrequence})
        l->adjustSize();
}

void TCadreFicheCours::RemplirBoutons()
{
    const uint8_t statut = Statut();
    BtnEdition->setEnabled(!ModeConsultation());
    if (statut == StatutCours::Enseignement) {
        BtnEdition->SetCaption(TexteTraduit("FrameFicheCoursNouvelleFiche"));
        BtnDeplacement->setVisible(true);
    } else {
        // Outside teaching courses the same button undoes: it offers deletion for a replacement
        // that EstSubstitutOrphelin recognises, and cancelling the modification for the rest.
        BtnEdition->SetCaption(TexteTraduit(statut == StatutCours::Remplacement && EstSubstitutOrphelin(FCours)
                                                ? "FrameFicheCoursSupprimer"
                                                : "FrameFicheCoursAnnulerModif"));
        BtnDeplacement->setVisible(false);
    }
    // Reads the state of the other button, so it has to follow the setEnabled above.
    // ChangerEditable applies the same rule.
    BtnDeplacement->setEnabled(BtnEdition->isEnabled() && FEditable);
}

void TCadreFicheCours::ChangerEditable(bool valeur)
{
    FEditable = valeur;
    BtnDeplacement->setEnabled(BtnEdition->isEnabled() && FEditable);
    // The headings draw the add picture according to FEditable and need repainting.
    MultiListes->RafraichirListes();
}

void TCadreFicheCours::ChangerDiagnostics(bool actif, const TOccupationCadre& occupation)
{
    FDiagnostics = actif;
    FOccupation = occupation;
    // Diagnostics are looked up only for weeks both occupied by the course and shown by the frame:
    // an occupation of weeks 3 to 10 in a frame of weeks 8 to 12 leaves 8 to 10.
    FOccupation.Semaines = occupation.Semaines & FSemaines;
    if (actif) {
        PanelInformationBordure->SetBordure(true);
        PanelInformationBordure->CouleurBordure().FixerCouleur(true, AccessibiliteCadre() ? 0x00CC00 : 0x00BF00);
    } else {
        // While diagnostics are on, the green border replaces the selection's. Turning them off
        // restores the red one from FSelectionne, which ChangerSelectionne keeps up to date
        // meanwhile.
        PanelInformationBordure->SetBordure(FSelectionne);
        if (FSelectionne)
            PanelInformationBordure->CouleurBordure().FixerCouleur(true, AccessibiliteCadre() ? 0x000099 : 0x0000FF);
    }
    MultiListes->RafraichirListes();
}

// Answers one set per store, in the order of StocksDiagnosticsCadre. Both stay empty when
// diagnostics are off or the row has no resource.
std::array<TypeDiagnostics, 2> TCadreFicheCours::DiagnosticsLigne(int32_t liste, int32_t ligne) const
{
    std::array<TypeDiagnostics, 2> d{};
    uint8_t genre = 0;
    uint32_t ressource = 0;
    if (!FDiagnostics || !RessourceDeLigne(liste, ligne, genre, ressource))
        return d;
    const std::array<const TDiagnostics*, 2> stocks = StocksDiagnosticsCadre();
    for (size_t i = 0; i < 2; ++i) {
        const TDiagnostics* stock = stocks[i];
        // A store may cover fewer places than the occupation asks for; a place beyond its end
        // leaves that set empty instead of being looked up.
        if (stock == nullptr || FOccupation.Place >= stock->NbPlaces())
            continue;
        // The subject row takes what is recorded for the course at the place, a resource row what
        // is recorded for that resource.
        d[i] = liste == 1 ? stock->DiagnosticsALaPlace(FOccupation.Semaines, FOccupation.Place, 0)
                          : stock->DiagnosticsRessourceALaPlace(genre, ressource, FOccupation.Semaines, FOccupation.Place);
    }
    return d;
}

bool TCadreFicheCours::LigneEnRouge(int32_t liste, int32_t ligne) const
{
    const std::array<TypeDiagnostics, 2> d = DiagnosticsLigne(liste, ligne);
    // One timetable is enough: a teacher free in the normal timetable but taken in the
    // replacements' one has d[0] empty and d[1] set, and the row is red.
    return !((d[0] | d[1]) & (liste == 1 ? DiagnosticsMatiereCadre : DiagnosticsOccupeCadre)).EstVide();
}

// Creates a row's pictures at first use and keeps them in FAffichages, which owns them; the
// pointer returned must not be deleted. Index 0 holds the diagnostic pictures and index 1 the
// locks. The setup depends on list and index alone, so later calls just change the diagnostics
// shown.
TAffichageDiagnostic* TCadreFicheCours::AffichageLigne(int32_t liste, int32_t ligne, int32_t index)
{
    if (liste < 1 || liste > 6 || ligne < 1 || index < 0 || index > 1)
        return nullptr;
    auto& lignes = FAffichages[liste - 1];
    // Growing the vector moves the owning pointers, not the widgets, so a picture obtained earlier
    // stays valid.
    if (lignes.size() < size_t(ligne))
        lignes.resize(size_t(ligne));
    std::unique_ptr<TAffichageDiagnostic>& a = lignes[size_t(ligne) - 1][size_t(index)];
    if (a == nullptr) {
        // Drawn into the list's cell, never shown on its own.
        a = std::make_unique<TAffichageDiagnostic>(nullptr);
        a->FixerGenre(uint8_t(liste - 1));
        a->AligneADroite = index == 0;
        if (index == 1)
            a->AfficherVerrous(true);
        else if (liste == 1)
            a->AfficherIndisponibilitesCours(true);
        else
            a->AfficherDiagnosticsRessource(true);
        a->Redimensionner();
    }
    return a.get();
}

// The width depends on the mode, 22 with diagnostics and 30 without, but the column takes it in
// Dimensionner, which has to run again after a change of mode.
int32_t TCadreFicheCours::LargeurColonneCompte() const
{
    // The two pictures of a row: the normal and the replacement timetable, then the locks.
    return FDiagnostics ? 2 * 10 + 2 : 30;
}

void TCadreFicheCours::DessinerCompte(QPainter& p, int32_t liste, int32_t ligne, const QRect& zone)
{
    uint8_t genre = 0;
    uint32_t ressource = 0;
    // Cleared before any return, so that a row with nothing to count leaves no old drawing behind.
    p.fillRect(zone, Qt::white);
    if (!RessourceDeLigne(liste, ligne, genre, ressource))
        return;
    if (FDiagnostics) {
        const std::array<TypeDiagnostics, 2> d = DiagnosticsLigne(liste, ligne);
        int32_t droite = zone.right();
        TAffichageDiagnostic* images = AffichageLigne(liste, ligne, 0);
        if (liste == 1) {
            // Each call clears the other picture: the first one's set is put back.
            images->FixerIndisponibilitesCours(0, d[0]);
            const TypeDiagnostics normal =
                images->ImagesIndisponibilites().empty() ? TypeDiagnostics{} : images->ImagesIndisponibilites()[0]->Diagnostics();
            images->FixerIndisponibilitesCours(1, d[1]);
            if (!images->ImagesIndisponibilites().empty())
                images->ImagesIndisponibilites()[0]->FixerDiagnostics(normal);
        } else
            for (int32_t i = 0; i < 2; ++i)
                images->FixerDiagnosticsRessource(i, d[size_t(i)]);
        // A resource held there by a locked course: the lock beside the pictures.
        const TypeDiagnostics verrous = (d[0] | d[1]) & DiagnosticsVerrousCadre;
        TAffichageDiagnostic* verrou = AffichageLigne(liste, ligne, 1);
        verrou->FixerVerrous(verrous);
        for (TAffichageDiagnostic* a : {images, verrou}) {
            // The subject row never shows a lock, and a resource row shows one only when a locking
            // diagnostic is present in either timetable.
            if (a == verrou && (liste == 1 || verrous.EstVide()))
                continue;
            a->setGeometry(0, 0, a->width(), std::max(zone.height() - 2, 1));
            a->Redimensionner();
            // Pictures are laid from right to left: with a right edge of 100, one 20 wide covers
            // 81 to 100, and a lock 10 wide then covers 71 to 80.
            droite -= a->width();
            // A widget painted into another's paint goes through a picture of it.
            p.drawPixmap(droite + 1, zone.top() + 1, a->grab());
        }
        return;
    }
    const TNoeudContexte* noeud = NoeudDeRangDansGenre(uint32_t(ligne) + 1, uint8_t(liste - 1), FContexte);
    if (noeud == nullptr)
        return;
    const bool plusieurs = liste > 1 && NombreDOccurencesRessource(genre, ressource) > 1;
    // A lone 1 is left out: the number appears when the context holds several courses, the node
    // occurs more than once, or the resource itself counts for several.
    if (FContexte.Cours.Nombre <= 1 && noeud->Occurrences <= 1 && !plusieurs)
        return;
    p.setFont(PoliceCadreFiche(true));
    p.setPen(Qt::black);
    p.drawText(zone.adjusted(0, 0, -3, 0), Qt::AlignVCenter | Qt::AlignRight, QString::number(noeud->Occurrences));
}

void TCadreFicheCours::ChangerSelectionne(bool valeur)
{
    FSelectionne = valeur;
    // The choice is remembered but the diagnostics border stays; ChangerDiagnostics draws the
    // selection's border once diagnostics end.
    if (FDiagnostics)
        return;
    PanelInformationBordure->SetBordure(valeur);
    if (valeur)
        PanelInformationBordure->CouleurBordure().FixerCouleur(true, AccessibiliteCadre() ? 0x000099 : 0x0000FF);
}

void TCadreFicheCours::AfficherDuree(uint32_t duree)
{
    LabelValeurDuree->setText(QString::fromStdString(TOutilDuree::NombreDePasEnChaine(double(duree))));
    // The labels to its right keep their position until the next Dimensionner.
    LabelValeurDuree->adjustSize();
}

QSize TCadreFicheCours::Dimensionner(int32_t hauteur)
{
    const QFontMetrics mesure(PoliceCadreFiche(true));
    int32_t texte = 0;
    // Measures from row 1, past the heading. The margins match the row painter: text starts at 20
    // for the subject, after its colour bar, and at 5 elsewhere, with 5 more kept free on the
    // right.
    for (int32_t n = 1; n <= 6; ++n)
        for (int32_t ligne = 1; ligne < MultiListes->NombreLignes(n); ++ligne)
            texte = std::max(texte, mesure.horizontalAdvance(QString::fromStdString(
                                        TexteRessourceCadreFiche(FContexte, FCours, FSemaines, n, ligne))) +
                                        (n == 1 ? 25 : 10));
    const int32_t compte = LargeurColonneCompte();
    // A widest text of 100 with a count column of 30 gives 153 plus the scroll bar, raised to 200
    // if that is less.
    const int32_t largeur = std::max(texte + compte + 15 + MultiListes->LargeurAscenseur() + 8, 200);
    // The information panel.
    LabelValeurDuree->move(10, 2);
    int32_t x = 10 + LabelValeurDuree->width();
    // isHidden tells whether the label itself was hidden. isVisible would be false for all of them
    // as long as the frame has not been shown.
    for (QLabel* l : {LabelValeurPlace, LabelValeurFrequence})
        if (!l->isHidden()) {
            l->move(x, 2);
            x += l->width();
        }
    LabelCours->adjustSize();
    LabelCours->setFixedWidth(std::max(LabelCours->width(), 100));
    LabelCours->move((largeur - 6 - LabelCours->width()) / 2, LabelValeurDuree->height() + 4);
    if (!ImageCoEnseignement->isHidden())
        ImageCoEnseignement->move(LabelCours->geometry().right() + 2,
                                  LabelCours->geometry().bottom() - ImageCoEnseignement->height());
    // The panel's height follows the state label even when that label is hidden, so the lists
    // start at the same height with or without it.
    const int32_t hauteurPanneau = LabelCours->geometry().bottom() + 4;
    PanelInformationBordure->setGeometry(0, 2, largeur, hauteurPanneau + 6);
    PanelInformations->setGeometry(3, 3, largeur - 6, hauteurPanneau);
    // The lists, then the two buttons at the bottom.
    const int32_t hautListes = PanelInformationBordure->geometry().bottom() + 3;
    const int32_t hauteurBouton = 24;
    int32_t besoin = 0;
    for (int32_t n = 1; n <= 6; ++n) {
        const TQxSkinListe* l = MultiListes->Liste(n);
        // Asks for at most two rows per list, heading included; longer lists share whatever height
        // remains.
        besoin += HauteurListePourLignes(l, std::min(MultiListes->NombreLignes(n), 2));
    }
    // The requested height is a minimum, and the caller must use the size returned. With lists
    // starting at 60 and needing 180, a request of 250 becomes 60 + 180 + 48 + 6 + 4 = 298. The
    // buttons then stand at 272 and 246 and the lists get 246 - 2 - 60 = 184.
    int32_t h = std::max(hauteur, hautListes + besoin + 2 * hauteurBouton + 6 + 4);
    BtnEdition->setGeometry(0, h - 2 - hauteurBouton, largeur, hauteurBouton);
    BtnDeplacement->setGeometry(0, h - 4 - 2 * hauteurBouton, largeur, hauteurBouton);
    // Measured from the upper button, so that button is placed first. Its room is kept even while
    // it is hidden.
    MultiListes->setGeometry(0, hautListes, largeur, BtnDeplacement->y() - 2 - hautListes);
    MultiListes->RetaillerColonne(1, std::max(largeur - compte - 15 - MultiListes->LargeurAscenseur() - 6, 40));
    MultiListes->RetaillerColonne(2, compte);
    MultiListes->RetaillerColonne(3, 15);
    // Comes after the new geometry and column widths, which the layout of the lists depends on.
    MultiListes->Disposer();
    resize(largeur, h);
    return {largeur, h};
}

void TCadreFicheCours::CliquerRessource(int32_t liste, int32_t ligne)
{
    uint8_t genre = 0;
    uint32_t ressource = 0;
    if (!FEditable || ModeConsultation() || Fiche() == nullptr || !RessourceDeLigne(liste, ligne, genre, ressource))
        return;
    // The frame changes nothing itself: it names the request of the list, the resource and itself
    // as the sender, and leaves the rest to the sheet.
    Fiche()->Poster(RequetesClicCadre[liste - 1], ressource, this);
}

void TCadreFicheCours::SupprimerLigne(int32_t liste, int32_t ligne, bool glisse, const QPoint& depot)
{
    // Rows leave a course only in the class absence grid.
    const auto& courante = CrochetsDeFicheCoursActualisee().GrilleAbsenceClasseCourante;
    if (!courante || !courante() || Fiche() == nullptr)
        return;
    uint8_t genre = 0;
    uint32_t ressource = 0;
    if (liste < 2 || !RessourceDeLigne(liste, ligne, genre, ressource))
        return;
    const auto& deposer = CrochetsDeFicheCoursActualisee().DeposerRessourceSurGrilleAbsenceClasse;
    // A row dropped where the grid accepts it is finished here: the sheet is hidden and no removal
    // is posted. A drop the grid declines goes on as an ordinary removal, with its confirmation.
    if (glisse && deposer && deposer(depot, genre, ressource)) {
        Fiche()->MasquerFiche();
        return;
    }
    if (!FEditable || ModeConsultation())
        return;
    // Checked before the question, so the user is not asked to confirm a removal that would then
    // be refused.
    if (RetraitRessourceFicheVideRefuse(FCours, genre, ressource, FSemaines)) {
        AfficherMessage(true, TraduireCle("WinEditeImpossibleSupprimerUniqueRessource"),
                        TraduireCle("WinEditeRetraitImpossible"), true, 0, BoutonsMessage::OK, 3);
        return;
    }
    // The message box runs its own event loop, during which the frame can be destroyed. The guard
    // is therefore tested before Fiche() or any other member is touched.
    const QPointer<TCadreFicheCours> garde(this);
    if (AfficherMessage(true, TraduireCle("WinEditeEnleverRessourceCours"), {}, true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 1) == ResultatMessage::Oui &&
        garde && Fiche() != nullptr)
        Fiche()->Poster(RequetesRetraitCadre[liste - 1], ressource, this);
}

void TCadreFicheCours::SelectionnerLigne(TQxSkinListe* liste)
{
    // The other frames lose their selection whichever list was clicked, hence before the test on
    // the list number.
    if (IFicheDesCadres* f = Fiche())
        f->ViderSelectionsAutresCadres(this);
    const int32_t n = MultiListes->NumeroListe(liste);
    // Groups, classes and parts, lists 3 to 5, are linked to one another; a choice among subjects,
    // teachers or rooms stops here.
    if (liste == nullptr || n < 3 || n > 5 || liste->NombreLignesSelectionnees() == 0)
        return;
    const TNoeudContexte* noeud = NoeudDeRangDansGenre(liste->LigneSelectionnee(1) + 1, uint8_t(n - 1), FContexte);
    if (noeud == nullptr || noeud->Genre != n - 1 || noeud->Ressource == 0)
        return;
    for (uint32_t i = 0; i < NombreElementsNoeud(*noeud); ++i) {
        uint8_t genre = 0;
        uint32_t ressource = 0;
        ElementNoeud(*noeud, i, genre, ressource);
        // Genre g is listed as kind g + 1, in list g + 2.
        const int32_t autre = int32_t(genre) + 2;
        TQxSkinListe* l = MultiListes->Liste(autre);
        if (l == nullptr || autre > 6)
            continue;
        // Searches the linked resource's list by record number, from row 1 on to skip the heading.
        // For a class of genre 2 that is list 4, whose nodes have kind 3.
        for (int32_t ligne = 1; ligne < MultiListes->NombreLignes(autre); ++ligne) {
            const TNoeudContexte* lie = NoeudDeRangDansGenre(uint32_t(ligne) + 1, uint8_t(autre - 1), FContexte);
            if (lie != nullptr && lie->Ressource == ressource)
                l->SelectionnerLigne(uint32_t(ligne));
        }
    }
    MultiListes->RafraichirListes();
}

void TCadreFicheCours::BtnEditionClick()
{
    if (SurEdition)
        SurEdition(this);
}

void TCadreFicheCours::BtnDeplacementClick()
{
    if (!FEditable || Fiche() == nullptr)
        return;
    uint32_t professeur = 0;
    // The teacher comes from the grid when its first day shows one, otherwise from the course:
    // rank 2 is the first teacher after the heading. With neither, nothing is posted.
    if (FGrille && FGrille->TypeJournee(0) == 1)
        professeur = FGrille->RessourceJournee(0);
    if (professeur == 0) {
        const TNoeudContexte* noeud = NoeudDeRangDansGenre(2, GenreNoeud::Professeur, FContexte);
        if (noeud != nullptr && noeud->Genre == GenreNoeud::Professeur)
            professeur = noeud->Ressource;
    }
    if (professeur != 0)
        Fiche()->Poster(RequeteFicheActualisee::AutrePlace, professeur, this);
}

void TCadreFicheCours::PanelInformationsDblClick()
{
    if (IFicheDesCadres* fiche = Fiche())
        fiche->MontrerCoursDuCadre(this);
}

bool TCadreFicheCours::eventFilter(QObject* objet, QEvent* e)
{
    // The type test comes before the cast to QWidget that isAncestorOf needs. A double click
    // anywhere in the panel ends here.
    if (e->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
        objet->isWidgetType() && (objet == PanelInformationBordure || PanelInformationBordure->isAncestorOf(static_cast<QWidget*>(objet)))) {
        PanelInformationsDblClick();
        return true;
    }
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        for (int32_t n = 1; n <= 6; ++n) {
            TQxSkinListe* l = MultiListes->Liste(n);
            if (l == nullptr || l->Liste() == nullptr || objet != l->Liste()->viewport())
                continue;
            const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            // Starting from -1, a press that meets no cell fails the test below. Only the name
            // column of a row below the heading counts as a click on the resource.
            int32_t colonne = -1, ligne = -1;
            l->Liste()->CelluleSouris(p.x(), p.y(), colonne, ligne);
            if (colonne == 0 && ligne >= 1)
                CliquerRessource(n, ligne);
            // The press is passed on, so the list can still select the row or start a drag.
            return false;
        }
    return TQxSkinFrame::eventFilter(objet, e);
}
