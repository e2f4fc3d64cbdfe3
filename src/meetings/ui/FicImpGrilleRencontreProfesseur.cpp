/*
 * Prints and e-mails each teacher's timetable of parent meetings, as a list or as an hour grid,
 * and builds the option panel for it. Click handlers put the choices into FOptions, MontrerMode
 * copies them back to the controls, and the introduction memo is read separately by LireControles.
 * DisposerLignes turns the options and FFiltre into rows; while painting, the column's function
 * looks at the type of FCourante and draws a title, a body or a legend. A single body row paints
 * the whole area down to the foot of the page. EnvoyerPagesParEmail builds the rows again under
 * another filter, and so has to put the filter back afterwards.
 */
#include "meetings/ui/FicImpGrilleRencontreProfesseur.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Streams.h"
#include "framework/files/Proprietes.h"
#include "framework/services/UtilitairesCouleur.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/WinRelationSessionRencontreProfSalle.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "meetings/ui/FicImpDesiderataProfesseur.h"
#include "model/records/Classes.h"
#include "model/records/OperationsEleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/QxSkinImprimante.h"
#include "publication/gfx/EmailImpressionsDomaine.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <string_view>

namespace fic_imp_grille_rencontre_professeur {

namespace F = FormatTexteBande;
namespace B = BorduresBande;
namespace L = TypeLigneGrilleProfesseur;

// Mode 0 the list (the root key false), mode 1 the grid.
constexpr int32_t ModeListe = 0, ModeGrille = 1;

// These settings go to the base class constructor before any control exists. The two names in
// Ensembles follow the numbering of the modes: position 0 is the list, position 1 the grid.
TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = "FicImpGrilleRencontreProfesseurImpressionDuPlanningDesRencontres";
    p.AvecOptions = false;
    p.AvecPeriode = false;
    p.SansChoixTout = true;
    p.Paysage = true;
    p.LignesDisposees = true;
    p.LignesMinimum = LignesMinimumGrilleProfesseur;
    p.CoeffHauteurLigne = 1.1;
    p.Largeur = 553;
    p.Hauteur = 553;
    p.Modes.CleMode = "B_ImprimerEnGrille";
    p.Modes.ModeParDefaut = ModeListe;
    p.Modes.Ensembles = {"ImpEnListe", "ImpEnGrille"};
    return p;
}

// The memo's first four lines joined, untrimmed, at most 255 characters.
std::string QuatreLignes(const QString& texte)
{
    // The line breaks vanish in the joining: "ab" and "cd" on two lines give "abcd", so a
    // separating space has to be typed. From the fifth line on, the text is dropped.
    QString resultat;
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::min<qsizetype>(4, lignes.size()); ++i)
        resultat += lignes[i];
    // The limit counts QString characters before the conversion to UTF-8, so the resulting
    // std::string can hold more than 255 bytes when there are accents.
    return resultat.left(255).toStdString();
}

// Joins the title and name of the meeting's one or two responsible adults with ", ". The result is
// empty when both identifiers are 0, which DessinerGrille uses to leave out the second text line.
std::string Gardiens(uint32_t rencontre)
{
    std::string texte;
    for (uint32_t g : {PremierResponsableRencontre(rencontre), SecondResponsableRencontre(rencontre)}) {
        if (g == 0)
            continue;
        std::string nom = LibelleCiviliteResponsable(g);
        const std::string n = NomResponsable(g);
        // The space goes in only between two non-empty parts, so a missing title gives the bare
        // name, without a leading blank.
        nom += (nom.empty() || n.empty() ? "" : " ") + n;
        texte += (texte.empty() ? "" : ", ") + nom;
    }
    return texte;
}

std::string ClasseDeLEleve(uint32_t rencontre) { return NomClasse(ClasseDeEleve(EleveRencontre(rencontre))); }

// Changes the size and weight of the painter's current font and keeps the rest. It therefore has
// to come after AppliquerPolice, which sets the font again.
void Police(QPainter& canevas, double taille, bool gras)
{
    QFont f = canevas.font();
    // Qt refuses point sizes of zero or less, and callers subtract from the report's size, as in
    // PoliceTaille - 2; the floor of 1 keeps the request valid.
    f.setPointSizeF(std::max(1.0, taille));
    f.setBold(gras);
    canevas.setFont(f);
}

// The text cut with the suffix to the width; whether it was cut.
bool Couper(QString& texte, const QFontMetrics& fm, int32_t largeur, const QString& suffixe)
{
    if (fm.horizontalAdvance(texte) <= largeur)
        return false;
    // The suffix counts in the width. With 10 pixels per character and 45 available, "ABCDEF" is
    // cut to "ABC.", which takes 40. If not even the suffix fits, the loop ends on an empty text
    // and the suffix alone is returned, wider than asked.
    while (!texte.isEmpty() && fm.horizontalAdvance(texte + suffixe) > largeur)
        texte.chop(1);
    texte += suffixe;
    return true;
}

} // namespace fic_imp_grille_rencontre_professeur
namespace figrp = fic_imp_grille_rencontre_professeur;

// Creates the controls without their captions or values: both come from MontrerMode, once the
// options have been loaded. The handlers capture this or a panel pointer, so those objects must
// outlive the controls.
TFicheImpGrilleRencontreProfesseur::TFicheImpGrilleRencontreProfesseur(QWidget* owner)
    : TFicheImpLignesDisposees(figrp::Parametres(), owner)
{
    // With no teacher to print the form is still built completely; just the message in Texte
    // differs.
    if (ProfesseursListeImpression().empty())
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    Rapport().ImprimeCopyRight = true;
    Rapport().Couleur = true;

    FCadre = new TQxSkinGroupBox(this);
    FCadre->setObjectName(QStringLiteral("PanelChoixImpression"));
    FCadre->resize(520, 70);
    FRadioListe = new TQxSkinRadioButton(FCadre);
    FRadioListe->setObjectName(QStringLiteral("RBChoixImpListe"));
    FRadioListe->setGeometry(10, 20, 200, 17);
    FRadioGrille = new TQxSkinRadioButton(FCadre);
    FRadioGrille->setObjectName(QStringLiteral("RBChoixImpGrille"));
    FRadioGrille->setGeometry(10, 42, 200, 17);
    // The mode changes first because MontrerMode reads Mode() again; in the other order the panel
    // would show the layout being left.
    FRadioListe->OnClick = [this](QObject*) {
        ChangerMode(figrp::ModeListe);
        MontrerMode();
    };
    FRadioGrille->OnClick = [this](QObject*) {
        ChangerMode(figrp::ModeGrille);
        MontrerMode();
    };
    FGroupBoxDisposition = new TQxSkinGroupBox(FCadre);
    FGroupBoxDisposition->setObjectName(QStringLiteral("GroupBoxDisposition"));
    FGroupBoxDisposition->setGeometry(220, 6, 290, 60);
    auto* libelle = new QLabel(FGroupBoxDisposition);
    libelle->setObjectName(QStringLiteral("LabelNombreHeuresParPage"));
    libelle->setGeometry(10, 16, 200, 17);
    libelle->setText(TexteTraduit("FicImpPlanningRencontreNombreHeuresParPage"));
    FHeuresParPage = new TQxbsSkinComboBox(FGroupBoxDisposition);
    FHeuresParPage->setObjectName(QStringLiteral("BoxNombreHeuresParPage"));
    FHeuresParPage->setGeometry(220, 14, 55, 20);
    for (int i = 1; i <= 24; ++i)
        FHeuresParPage->addItem(QString::number(i));
    // Qt reports index -1 when the box has no current item. Without the test that would store 0
    // hours per page, outside the range 1 to 24 used everywhere else here. Index 4, for instance,
    // stands for 5 hours.
    QObject::connect(FHeuresParPage, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice >= 0)
            FOptions.HeuresParPage = indice + 1;
    });
    FOccuperEspace = new TQxSkinCheckBox(FGroupBoxDisposition);
    FOccuperEspace->setObjectName(QStringLiteral("CheckBoxOccuperEspace"));
    FOccuperEspace->setGeometry(10, 38, 270, 17);
    FOccuperEspace->OnClick = [this](QObject*) { FOptions.OccuperEspace = FOccuperEspace->Checked(); };

    TQxSkinImprimante* imprimante = Imprimante();
    FGroupBoxEntete = new TQxSkinGroupBox();
    FGroupBoxEntete->setObjectName(QStringLiteral("GroupBoxEnteteFiche"));
    FGroupBoxEntete->setGeometry(8, 8, 500, 110);
    FTexteIntroduction = new TQxSkinCheckBox(FGroupBoxEntete);
    FTexteIntroduction->setObjectName(QStringLiteral("CheckBoxTexteIntroduction"));
    FTexteIntroduction->setGeometry(10, 18, 300, 17);
    FTexteIntroduction->OnClick = [this](QObject*) { FOptions.BTexteIntroduction = FTexteIntroduction->Checked(); };
    FMemoIntroduction = new TQxSkinMemo(FGroupBoxEntete);
    FMemoIntroduction->setObjectName(QStringLiteral("MemoTexteIntroduction"));
    FMemoIntroduction->setGeometry(10, 40, 480, 62);
    imprimante->AjouterOption(FGroupBoxEntete);
    FGroupBoxCorps = new TQxSkinGroupBox();
    FGroupBoxCorps->setObjectName(QStringLiteral("GroupBoxCorpsFiche"));
    FGroupBoxCorps->setGeometry(8, 124, 500, 62);
    FDesiderata = new TQxSkinCheckBox(FGroupBoxCorps);
    FDesiderata->setObjectName(QStringLiteral("CheckBoxDesiderata"));
    FDesiderata->setGeometry(10, 18, 400, 17);
    FDesiderata->OnClick = [this](QObject*) { FOptions.Desiderata = FDesiderata->Checked(); };
    FClasseEleve = new TQxSkinCheckBox(FGroupBoxCorps);
    FClasseEleve->setObjectName(QStringLiteral("CheckBoxClasseEleve"));
    FClasseEleve->setGeometry(10, 38, 400, 17);
    FClasseEleve->OnClick = [this](QObject*) { FOptions.ClasseEleve = FClasseEleve->Checked(); };
    imprimante->AjouterOption(FGroupBoxCorps);

    // Under the panel's resource choice, the box grown for it.
    TQxSkinGroupBox* ressources = imprimante->GroupeRessources;
    FAvecPlanningsVides = new TQxSkinCheckBox(ressources);
    FAvecPlanningsVides->setObjectName(QStringLiteral("CheckBoxAvecPlanningsVides"));
    FAvecPlanningsVides->setGeometry(10, 42, std::max(200, ressources->width() - 20), 17);
    // The box grows by the height of the new check box plus a margin: 17 + 5 = 22 pixels. The
    // height is read after setGeometry, which fixed it at 17.
    ressources->resize(ressources->width(), ressources->height() + FAvecPlanningsVides->height() + 5);
    FAvecPlanningsVides->OnClick = [this](QObject*) { FOptions.AvecPlanningsVides = FAvecPlanningsVides->Checked(); };

    // The e-mail tab on "Autres Options": the others' texts may name the teacher.
    FOptionsCourriel = std::make_unique<TOptionsEmailRencontreProfesseur>();
    // The options object must exist by now, since it is dereferenced here and again in
    // ChargerOptionsFiche.
    ActiverEmail(*FOptionsCourriel, 3, 0x02);

    // The panel starts in landscape, in agreement with Paysage in Parametres, and with its own
    // header and footer off, since the title block is drawn by DessinerTitre. The lambda keeps a
    // copy of the pointer, not a reference to the local variable.
    imprimante->OnInitialiserLesParametres = [imprimante](QObject*) {
        imprimante->SetSelectionPortrait(false);
        imprimante->SetDateAffichage(true);
        imprimante->SetEnteteAffichage(false);
        imprimante->SetPiedAffichage(false);
        imprimante->SetA_TitrePage(std::string());
        imprimante->SetA_PiedPage(std::string());
    };
}

TFicheImpGrilleRencontreProfesseur::~TFicheImpGrilleRencontreProfesseur() = default;

QWidget* TFicheImpGrilleRencontreProfesseur::CadreContenu() const { return FCadre; }

// The first two counts come from the teacher lists of the printing module. The third stays 0, in
// keeping with SansChoixTout in Parametres.
void TFicheImpGrilleRencontreProfesseur::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    selection = int32_t(ProfesseursSelectionnesImpression().size());
    extraction = int32_t(ProfesseursListeImpression().size());
    tout = 0;
}

// Reads the options of the current mode, with a default for each missing key, then shows them.
// MontrerMode comes last because it copies FOptions into the controls and would otherwise display
// the former values.
void TFicheImpGrilleRencontreProfesseur::ChargerOptionsFiche(TProprietes& p)
{
    // Each layout's stored e-mail options over the defaults.
    FOptionsCourriel->DefinirDefauts();
    FOptions.EnGrille = Mode() == figrp::ModeGrille;
    FOptions.Desiderata = p.LireBooleen("B_Desiderata", true);
    FOptions.OccuperEspace = p.LireBooleen("B_OccuperEspace", true);
    // MontrerMode uses this value minus 1 as an index in a box of 24 entries, so it has to stay
    // within 1 to 24: a stored 0 becomes 1, a stored 30 becomes 24.
    FOptions.HeuresParPage = std::clamp(p.LireEntier("C_HeuresParPage", 5), 1, 24);
    FOptions.BTexteIntroduction = p.LireBooleen("B_TexteIntroduction", true);
    FOptions.TexteIntroduction =
        p.LireChaine("TexteIntroduction", TraduireCle("FicImpGrilleRencontreParentsElevesVeuillezTrouverCiJoint"))
            .substr(0, 255);
    FOptions.ClasseEleve = p.LireBooleen("B_ClasseEleve", false);
    FOptions.AvecPlanningsVides = p.LireBooleen("B_AvecPlanningsVides", true);
    if (!FOptions.EnGrille)
        FOptions.Desiderata = false;
    MontrerMode();
}

// Brings the whole panel in line with FOptions and the current mode. It runs after loading and
// after each change of layout, so it must be repeatable without side effects on the stored
// choices, apart from the wishes being switched off in the list.
void TFicheImpGrilleRencontreProfesseur::MontrerMode()
{
    const bool grille = Mode() == figrp::ModeGrille;
    FOptions.EnGrille = grille;
    setWindowTitle(TexteTraduit("FicImpGrilleRencontreProfesseurImpressionDuPlanningDesRencontres"));
    const auto legende = [](TQxSkinGroupBox* g, const char* cle) {
        g->SetCaption(QStringLiteral(" ") + TexteTraduit(cle) + QStringLiteral(" "));
    };
    legende(FCadre, "WinImpressionChoisissezVotreImpression");
    legende(FGroupBoxDisposition, "FicImpPlanningRencontreDisposition");
    legende(FGroupBoxEntete, "FicImpGrilleRencontreParentsElevesEntetePlanning");
    legende(FGroupBoxCorps, "FicImpGrilleRencontreParentsElevesCorpsPlanning");
    FRadioListe->SetCaption(TexteTraduit("FicImpGrilleRencontreParentsElevesEnListe"));
    FRadioGrille->SetCaption(TexteTraduit("FicImpGrilleRencontreParentsElevesEnGrille"));
    // The radio buttons are set without notification because their OnClick calls ChangerMode and
    // then this method again.
    FRadioListe->CocherSansNotification(!grille);
    FRadioGrille->CocherSansNotification(grille);
    FOccuperEspace->SetCaption(TexteTraduit("FicImpGrilleRencontreProfesseurOccuperEspace"));
    FTexteIntroduction->SetCaption(TexteTraduit("FicImpGrilleRencontreParentsElevesTexteIntroduction"));
    FDesiderata->SetCaption(TexteTraduit("FicImpGrilleRencontreProfesseurImprimerDesiderata"));
    FClasseEleve->SetCaption(TexteTraduit("FicImpGrilleRencontreProfesseurImprimerClasseEleve"));
    FAvecPlanningsVides->SetCaption(TexteTraduit("FicImpGrilleRencontreProfesseurImpPlanningsVides"));
    // In the list the blocks are not coloured: neither the wishes nor the grid's layout are offered.
    if (!grille)
        FOptions.Desiderata = false;
    FDesiderata->setVisible(grille);
    FGroupBoxDisposition->setVisible(grille);
    {
        // setCurrentIndex would emit currentIndexChanged and run the handler that writes to
        // FOptions. The blocker lasts until the closing brace, so later choices by the user are
        // heard again.
        const QSignalBlocker bloque(FHeuresParPage);
        FHeuresParPage->setCurrentIndex(FOptions.HeuresParPage - 1);
    }
    FOccuperEspace->CocherSansNotification(FOptions.OccuperEspace);
    FTexteIntroduction->CocherSansNotification(FOptions.BTexteIntroduction);
    // The memo is refilled from FOptions, so typed text has to pass through LireControles first if
    // it is to be kept.
    FMemoIntroduction->setPlainText(QString::fromStdString(FOptions.TexteIntroduction));
    FDesiderata->CocherSansNotification(FOptions.Desiderata);
    FClasseEleve->CocherSansNotification(FOptions.ClasseEleve);
    FAvecPlanningsVides->CocherSansNotification(FOptions.AvecPlanningsVides);
    TQxSkinImprimante* imprimante = Imprimante();
    if (imprimante->PageControl != nullptr) {
        imprimante->PageControl->setTabText(2, TexteTraduit("FicImpGrilleRencontreProfesseurContenu"));
        imprimante->PageControl->setTabText(3, TexteTraduit("FicImpressionEmploi_RS_OngletEMail"));
    }
}

// Fetches the one control that has no handler of its own; the combo box and the check boxes store
// their value as soon as they change. Call it before any use of FOptions.TexteIntroduction.
void TFicheImpGrilleRencontreProfesseur::LireControles()
{
    FOptions.TexteIntroduction = figrp::QuatreLignes(FMemoIntroduction->toPlainText());
}

// The keys must stay the same as those read in ChargerOptionsFiche. EnGrille is not written here
// because it is derived from Mode() at each loading.
void TFicheImpGrilleRencontreProfesseur::EnregistrerOptionsFiche(TProprietes& p)
{
    LireControles();
    p.Remplacer("B_Desiderata", ValeurBooleen(FOptions.Desiderata));
    p.Remplacer("B_OccuperEspace", ValeurBooleen(FOptions.OccuperEspace));
    p.Remplacer("C_HeuresParPage", ValeurEntier(FOptions.HeuresParPage));
    p.Remplacer("B_TexteIntroduction", ValeurBooleen(FOptions.BTexteIntroduction));
    p.Remplacer("TexteIntroduction", ValeurChaine(FOptions.TexteIntroduction));
    p.Remplacer("B_ClasseEleve", ValeurBooleen(FOptions.ClasseEleve));
    p.Remplacer("B_AvecPlanningsVides", ValeurBooleen(FOptions.AvecPlanningsVides));
}

// Takes over the black and white choice while a button is handled. The choice is remembered in
// FGris, which the drawing methods pass to the colour functions, and the panel's own setting is
// off for the duration of the base class call.
bool TFicheImpGrilleRencontreProfesseur::CliquerBouton(uint32_t bouton)
{
    // The grey palette is the form's own: the band must not turn its colours to black and white.
    TQxSkinImprimante* imprimante = Imprimante();
    FGris = imprimante->ImprimerNoirEtBlanc();
    // The destructor puts the setting back on leaving the method, after a normal return as well as
    // after an exception. When the setting was off at the start, it is not touched at all.
    struct TRetour {
        TQxSkinImprimante* imprimante;
        bool gris;
        ~TRetour()
        {
            if (gris)
                imprimante->SetImprimerNoirEtBlanc(true);
        }
    } retour{imprimante, FGris};
    if (FGris)
        imprimante->SetImprimerNoirEtBlanc(false);
    return TFicheImpLignesDisposees::CliquerBouton(bouton);
}

// Last update of FOptions before the rows are laid out: the typed text, the wishes forced off in
// the list, and the orientation.
void TFicheImpGrilleRencontreProfesseur::PreparerImpression()
{
    LireControles();
    if (!FOptions.EnGrille)
        FOptions.Desiderata = false;
    TQRVCLReport& r = Rapport();
    r.CoeffHauteurLigne = 1.1;
    // Taken from the report at this moment, because the orientation may have been changed since
    // loading; the grid's number of columns depends on it.
    FOptions.Portrait = !r.Paysage();
}

std::vector<TLigneImpGrilleProfesseur> TFicheImpGrilleRencontreProfesseur::DisposerLignes(uint32_t N)
{
    // The number of introduction lines has to be known first: it travels inside FOptions to the
    // function on the next line, which lays out the rows.
    FOptions.LignesIntroduction = LignesTexteRapport(Rapport(), FOptions.TexteIntroduction);
    // FFiltre restricts the teachers by e-mail address. EnvoyerPagesParEmail changes it between
    // two builds, so the same selection can give different rows.
    return LignesImpressionGrilleProfesseur(ProfesseursAImprimerRencontres(Imprimante()->RessourceSelection()),
                                            FOptions, N, FFiltre);
}

void TFicheImpGrilleRencontreProfesseur::DefinirColonnes(TQRVCLBande& bande)
{
    // Without this, a second call would add another full-width column to those already there.
    bande.ViderColonnes();
    AjouterColonnes(bande, {Rapport().LargeurImprimable * 10},
                    [this](TQRVCLBande& b, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t,
                           const TEtatLigne&) {
                        // FCourante is read when the row is painted, not when the column is
                        // defined, so it must point to the row in hand by then. Row types without
                        // a case paint nothing, which leaves their space to a block drawn from a
                        // row above.
                        switch (FCourante->TypeLigne) {
                        case figrp::L::Titre: DessinerTitre(b, canevas, rect, ligne); break;
                        case figrp::L::Corps:
                            if (FOptions.EnGrille)
                                DessinerGrille(b, canevas, rect, ligne);
                            else
                                DessinerListe(b, canevas, rect, ligne);
                            break;
                        case figrp::L::Legende: DessinerLegende(b, canevas, rect); break;
                        default: break;
                        }
                    });
}

// ---- the title block ----

void TFicheImpGrilleRencontreProfesseur::DessinerTitre(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                       uint32_t ligne)
{
    // Draws the heading of a block. The first block of a teacher gets the full title and the
    // introduction, the following ones just the "name - 2/3" mark, and a teacher with a single
    // block gets no mark.
    const TLigneImpGrilleProfesseur& l = *FCourante;
    const TQRVCLReport& r = Rapport();
    const int32_t h = rect.height();
    int32_t y = rect.top();
    if (l.NombreBlocs > 1) {
        bande.AppliquerPolice(canevas, clBlack, false, false);
        figrp::Police(canevas, r.PoliceTaille - 2, false);
        // The mark goes into the strip one row high just above this row, so it takes no space from
        // the title.
        const QRect haut(rect.left(), rect.top() - h, rect.width(), h);
        TQRVCLBande::EcrireTexte(canevas, haut,
                                 QString::fromStdString(l.Texte + " - " + std::to_string(l.NumeroBloc) + "/" +
                                                        std::to_string(l.NombreBlocs)),
                                 figrp::F::Droite | figrp::F::CentreVertical | figrp::F::LigneSeule, false, QString());
        // The title starts below the mark even when the font is taller than a row. With rect.top()
        // at 100, h at 12 and a font height of 15, the strip starts at 88 and y becomes 103.
        y = haut.top() + std::max(h, canevas.fontMetrics().height());
    }
    if (l.NumeroBloc != 1)
        return;
    const uint32_t session = SessionRencontreCourante();
    // The zone spans all the heading rows, counted by LignesEnTeteGrilleProfesseur, although a
    // single row triggers the drawing. Its top is then lowered to y so that the white fill does
    // not erase the mark.
    QRect zone = bande.RectCellules(rect, 1, 1, int32_t(ligne), int32_t(LignesEnTeteGrilleProfesseur(FOptions)));
    zone.setTop(y);
    canevas.fillRect(zone, Qt::white);
    bande.AppliquerPolice(canevas, clBlack, true, false);
    figrp::Police(canevas, r.PoliceTaille + 2, true);
    const std::string a = TraduireCle("FicImpGrilleRencontreParentsElevesPlanningRencontre") + " " +
                          TraduireCle("FicImpGrilleRencontreParentsElevesParentsProfesseur") + " " +
                          TraduireCle("FicImpDesiderataProfesseurDu") + " " + DateToStr(JourSession(session)) + " ";
    std::string b = TraduireCle("WinConstPour") + " " + l.Texte;
    const std::string salle = NomSalleDuProfesseurDansSession(l.Professeur, session);
    if (!salle.empty())
        b += " - " + TraduireCle("FicImpPlanningRencontreSalle") + " " + salle + " ";
    // The first part ends with a space because the two may be written end to end on one line.
    const QString qa = QString::fromStdString(a), qb = QString::fromStdString(b);
    // The title font is 2 points above the report's, so its lines take six fifths of a row: 18
    // pixels for a row of 15.
    const int32_t pas = h * 6 / 5;
    QRect ligneTexte(zone.left(), zone.top(), zone.width(), pas);
    const uint16_t format = figrp::F::Gauche | figrp::F::CentreVertical | figrp::F::LigneSeule;
    if (canevas.fontMetrics().horizontalAdvance(qa + qb) <= zone.width()) {
        TQRVCLBande::EcrireTexte(canevas, ligneTexte, qa + qb, format, true, QStringLiteral("."));
        ligneTexte.translate(0, pas);
    } else {
        double taille = canevas.font().pointSizeF();
        // Just the teacher's part is measured here, but the reduced font serves both lines. The
        // size goes down by 1 until the part fits or reaches 5 points or less.
        while (taille > 5 && canevas.fontMetrics().horizontalAdvance(qb) > zone.width()) {
            taille -= 1;
            figrp::Police(canevas, taille, true);
        }
        for (const QString& t : {qa, qb}) {
            TQRVCLBande::EcrireTexte(canevas, ligneTexte, t, format, true, QStringLiteral("."));
            ligneTexte.translate(0, pas);
        }
    }
    if (FOptions.BTexteIntroduction && !FOptions.TexteIntroduction.empty()) {
        bande.AppliquerPolice(canevas, clBlack, false, false);
        figrp::Police(canevas, r.PoliceTaille, false);
        QRect intro = zone;
        // Both branches leave ligneTexte just below the last title line, so the introduction
        // starts one row further down whether the title took one line or two.
        intro.setTop(ligneTexte.top() + h);
        TQRVCLBande::EcrireTexte(canevas, intro, QString::fromStdString(FOptions.TexteIntroduction),
                                 figrp::F::Gauche | figrp::F::CoupureMots, false, QString());
    }
}

// ---- the hour grid ----

void TFicheImpGrilleRencontreProfesseur::DessinerGrille(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                        uint32_t ligne)
{
    // Paints the whole grid of one block from its first body row: frame, scales, then meetings on
    // top. Hours run across as columns and minutes run down.
    const TLigneImpGrilleProfesseur& l = *FCourante;
    const TEtatRapportBande& r = bande.Rapport();
    // Index of the last row of the page: with 1 fixed row and 40 per page it is 40. When wishes
    // are coloured, the last four rows are left to the legend, unless that would put the end above
    // the current row.
    int32_t derniere = int32_t(r.LignesFixes + r.LignesParPage) - 1;
    if (FOptions.Desiderata && derniere - 4 >= int32_t(ligne))
        derniere -= 4;
    QRect zone = rect;
    bande.RectLignes(zone, int32_t(ligne), derniere);
    const int32_t hauteur = zone.height();
    // Pixels per minute, after keeping about three minutes' height in reserve for the hour labels
    // and the rounding. A height of 630 gives (630 - 30) / 60 = 10, and the labels and grid then
    // take 2 x 10 + 60 x 10 = 620. The floor of 1 avoids a grid of no height.
    const int32_t m = std::max(1, (hauteur - 3 * (hauteur / 60)) / 60);
    bande.AppliquerPolice(canevas, clBlack, false, false);
    figrp::Police(canevas, 8, false);
    const QFontMetrics fm = canevas.fontMetrics();
    // Width of the margin for each scale, measured on a sample text at 8 points. DessinerLegende
    // measures the same sample at the same size so that the legend lines up with the grid's left
    // edge; change both together.
    const int32_t W = fm.horizontalAdvance(QStringLiteral("---50 min---"));
    const uint32_t session = SessionRencontreCourante();
    const int32_t debut = DebutDeSession(session), duree = DureeSession(session);
    const TPageGrilleProfesseur page = PageGrilleProfesseur(debut, duree, FOptions.HeuresParPage, l.NumeroBloc);
    const int32_t colonnes =
        ColonnesLargeurGrille(debut, duree, FOptions.HeuresParPage, FOptions.OccuperEspace, FOptions.Portrait);
    // Kept as a double so that rounding does not add up across columns. For 800 pixels and 3
    // columns the edges fall at 0, 266, 533 and 800, whereas an integer width of 266 would end at
    // 798.
    const double largeur = double(zone.width() - 2 * W) / colonnes;
    const int32_t haut = zone.top() + 2 * m;
    const auto gauche = [&](int32_t k) { return zone.left() + W + int32_t(k * largeur); };
    canevas.setPen(Qt::black);
    // The hours, their quarters and minutes.
    for (int32_t k = 0; k < page.Heures; ++k) {
        const int32_t x0 = gauche(k), x1 = gauche(k + 1);
        // The label is centred over its column and shows the minute at which the column starts:
        // with a first minute of 480, column 1 is labelled from 540.
        canevas.drawText(QRect(x0, zone.top(), x1 - x0, 2 * m), Qt::AlignHCenter | Qt::AlignTop,
                         QString::fromStdString(TCustomTime::MinutesEnChaine(page.PremiereMinute + 60 * k)));
        canevas.drawLine(x0, haut, x0, haut + 60 * m);
        canevas.drawLine(x1, haut, x1, haut + 60 * m);
        for (int32_t q = 0; q <= 4; ++q)
            canevas.drawLine(x0, haut + 15 * q * m, x1, haut + 15 * q * m);
    }
    // The scales: on the left from its right edge, on the right from its left edge.
    const int32_t gaucheEchelle = zone.left() + W, droiteEchelle = gauche(colonnes);
    for (int32_t minute = 0; minute <= 60; ++minute) {
        const int32_t y = haut + minute * m;
        const int32_t dansQuart = minute % 15;
        // Tick lengths by minute: 7 gives a tenth of W on both sides, 5 a quarter on both, 15 a
        // quarter on the left and a half on the right, 0 and 60 a half on both. The left quarter
        // ticks are shorter to leave room for the labels written beside them.
        int32_t tg = W / 10, td = W / 10;
        if (minute == 0 || minute == 60) {
            tg = td = W / 2;
        } else {
            if (dansQuart == 0)
                td = W / 2;
            if (dansQuart == 5 || dansQuart == 10 || dansQuart == 0)
                tg = W / 4;
            if (dansQuart == 5 || dansQuart == 10)
                td = W / 4;
        }
        canevas.drawLine(gaucheEchelle - tg, y, gaucheEchelle, y);
        canevas.drawLine(droiteEchelle, y, droiteEchelle + td, y);
    }
    for (int32_t q = 1; q <= 3; ++q) {
        static constexpr const char* cles[3] = {"FicImpGrilleRencontreProfesseur15min",
                                                "FicImpGrilleRencontreProfesseur30min",
                                                "FicImpGrilleRencontreProfesseur45min"};
        const int32_t y = haut + 15 * q * m;
        // The text ends 2 pixels before the quarter tick, which is W / 4 long, and is centred on
        // it vertically. Lengthening that tick means narrowing this rectangle.
        canevas.drawText(QRect(zone.left(), y - fm.height() / 2, W - W / 4 - 2, fm.height()),
                         Qt::AlignRight | Qt::AlignVCenter, TexteTraduit(cles[q - 1]));
    }
    // The meetings, each part a page shows.
    for (uint32_t rencontre : RencontresPlaceesParDebut(session, l.Professeur)) {
        const TRencontre lue = LireRencontre(rencontre);
        // Translates the meeting's start and duration into a column, a minute in that column and a
        // visible length. Meetings that fall outside this page or beyond the last column are
        // skipped.
        const TBlocGrilleProfesseur b = BlocGrilleProfesseur(page, lue.Place, lue.Duree);
        if (!b.Visible || b.Colonne >= colonnes)
            continue;
        // With m at 10, a block at minute 10 lasting 15 minutes runs from haut + 100 to haut +
        // 250.
        const QRect bloc(QPoint(gauche(b.Colonne), haut + b.Minute * m),
                         QPoint(gauche(b.Colonne + 1), haut + (b.Minute + b.Duree) * m));
        // The background shows the teacher's wish; with wishes off, the blocks share one neutral
        // colour. FGris selects the grey palette.
        const TColor fond = FOptions.Desiderata ? CouleurVoeuImpression(lue.VoeuProfesseur, FGris)
                                                : CouleurBlocSansVoeu(FGris);
        canevas.fillRect(bloc, QCouleur(fond));
        if (FOptions.Desiderata && lue.VoeuEleve != lue.VoeuProfesseur) {
            // The corner triangle shows the parents' wish, and just where it differs from the
            // teacher's. Its side is 3 minutes high at most, and shorter in a shorter block: 2
            // minutes at 10 pixels give 20.
            const int32_t cote = std::min(b.Duree, 3) * m;
            const QPolygon coin({bloc.bottomRight(), QPoint(bloc.right() - cote, bloc.bottom()),
                                 QPoint(bloc.right(), bloc.bottom() - cote)});
            canevas.setBrush(QCouleur(CouleurVoeuImpression(lue.VoeuEleve, FGris)));
            canevas.setPen(Qt::NoPen);
            canevas.drawPolygon(coin);
        }
        // The brush must be emptied before the outline is drawn, otherwise drawRect would fill the
        // whole block with the colour of the corner.
        canevas.setBrush(Qt::NoBrush);
        canevas.setPen(Qt::black);
        canevas.drawRect(bloc);
        // The texts, the font lowered until they fit the block.
        const bool sombre = FGris && FOptions.Desiderata && lue.VoeuProfesseur >= VoeuRencontre::Indispensable;
        QString eleve = QString::fromStdString(NomPrenomEleve(lue.PointeurEleve));
        if (FOptions.ClasseEleve)
            eleve += QStringLiteral(" (") + QString::fromStdString(figrp::ClasseDeLEleve(rencontre)) +
                     QStringLiteral(") ");
        QString gardiens = QString::fromStdString(figrp::Gardiens(rencontre));
        const int32_t largeurTexte = bloc.width() - 4;
        // Each block starts again from the report's size, so a short meeting does not shrink the
        // text of the next one. Room for two lines is required even if there is no adult to name.
        double taille = r.PoliceTaille;
        figrp::Police(canevas, taille, false);
        while (taille > 5) {
            const QFontMetrics f = canevas.fontMetrics();
            if (f.horizontalAdvance(eleve) <= largeurTexte && f.horizontalAdvance(gardiens) <= largeurTexte &&
                2 * f.height() <= bloc.height())
                break;
            taille -= 1;
            figrp::Police(canevas, taille, false);
        }
        const QFontMetrics f = canevas.fontMetrics();
        // The loop above can stop at its lower limit with a text still too wide, hence the cut.
        // The suffix closes the bracket of the class: "Nom (3A) " may become "Nom (3.)".
        figrp::Couper(eleve, f, largeurTexte, eleve.contains(QLatin1Char('(')) ? QStringLiteral(".)") : QStringLiteral("."));
        figrp::Couper(gardiens, f, largeurTexte, QStringLiteral("."));
        // White is kept for the grey palette on a block whose teacher's wish is Indispensable or
        // above; in colour, or without wishes, the text stays black.
        canevas.setPen(sombre ? Qt::white : Qt::black);
        const QString texte = gardiens.isEmpty() ? eleve : eleve + QLatin1Char('\n') + gardiens;
        canevas.drawText(bloc, Qt::AlignCenter, texte);
        canevas.setPen(Qt::black);
    }
}

// ---- the list ----

void TFicheImpGrilleRencontreProfesseur::DessinerListe(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                       uint32_t ligne)
{
    // Paints the meetings of one block from its first body row, one per page row. Each line holds
    // the bold times, the adults followed by leader dots, and the pupil.
    const TLigneImpGrilleProfesseur& l = *FCourante;
    const TEtatRapportBande& r = bande.Rapport();
    // Unlike the grid, no rows are held back for a legend, since wishes are off in this mode.
    const int32_t derniere = int32_t(r.LignesFixes + r.LignesParPage) - 1;
    // PremiereRencontre is a position in this list, so the row layout and this method must rely on
    // the same order of meetings.
    const std::vector<uint32_t> rencontres = RencontresPlaceesParDebut(SessionRencontreCourante(), l.Professeur);
    uint32_t i = l.PremiereRencontre;
    // Stops at the foot of the page or at the last meeting, whichever comes first. Starting at
    // meeting 30 on row 5 with a last row of 34, it prints meetings 30 to 59.
    for (int32_t j = int32_t(ligne); j <= derniere && i < rencontres.size(); ++j, ++i) {
        const TRencontre lue = LireRencontre(rencontres[i]);
        QRect cellule = rect;
        bande.RectLignes(cellule, j, j);
        bande.AppliquerPolice(canevas, clBlack, true, false);
        // Measured while the bold font is active, because the times are written in bold. A fixed
        // sample, rather than the actual times, keeps the columns aligned from row to row.
        const QFontMetrics gras = canevas.fontMetrics();
        const int32_t l1 = gras.horizontalAdvance(QStringLiteral("99h99 - 99h99  "));
        const uint16_t format = figrp::F::Gauche | figrp::F::CentreVertical | figrp::F::LigneSeule;
        TQRVCLBande::EcrireTexte(canevas, QRect(cellule.left(), cellule.top(), l1, cellule.height()),
                                 QString::fromStdString(TCustomTime::MinutesEnChaine(lue.Place) + " - " +
                                                        TCustomTime::MinutesEnChaine(lue.Place + lue.Duree) + "  "),
                                 format, false, QString());
        bande.AppliquerPolice(canevas, clBlack, false, false);
        const QFontMetrics fm = canevas.fontMetrics();
        // The space after the times is shared two thirds to the adults and one third to the pupil:
        // 1000 wide with 100 for the times gives 600 and about 300.
        const int32_t l2 = (cellule.width() - l1) * 2 / 3;
        QString gardiens = QStringLiteral("....") + QString::fromStdString(figrp::Gardiens(rencontres[i]));
        figrp::Couper(gardiens, fm, l2, QStringLiteral("."));
        const int32_t x2 = cellule.left() + l1;
        TQRVCLBande::EcrireTexte(canevas, QRect(x2, cellule.top(), l2, cellule.height()), gardiens, format, false,
                                 QString());
        const int32_t pris = fm.horizontalAdvance(gardiens);
        // A long run of dots cut down to the gap that remains. As the suffix is itself a dot, the
        // cut leaves no visible mark; a gap too small for anything still gets one dot.
        QString points(257, QLatin1Char('.'));
        figrp::Couper(points, fm, l2 - pris, QStringLiteral("."));
        canevas.setPen(QColor(128, 128, 128));
        canevas.drawText(QRect(x2 + pris, cellule.top(), l2 - pris, cellule.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         points);
        canevas.setPen(Qt::black);
        const int32_t x3 = x2 + l2, l3 = cellule.right() - x3;
        QString eleve = QString::fromStdString(NomPrenomEleve(lue.PointeurEleve));
        const bool coupe = figrp::Couper(eleve, fm, l3, QStringLiteral("."));
        // The class is added only after a name that fitted whole; the longer text is then measured
        // again and, if need be, cut with a closing bracket.
        if (FOptions.ClasseEleve && !coupe) {
            eleve += QStringLiteral(" (") + QString::fromStdString(figrp::ClasseDeLEleve(rencontres[i])) +
                     QStringLiteral(") ");
            figrp::Couper(eleve, fm, l3, QStringLiteral(".)"));
        }
        TQRVCLBande::EcrireTexte(canevas, QRect(x3, cellule.top(), l3, cellule.height()), eleve, format, false,
                                 QString());
    }
}

// ---- the legend ----

void TFicheImpGrilleRencontreProfesseur::DessinerLegende(TQRVCLBande& bande, QPainter& canevas, const QRect& rect)
{
    // Draws a bold heading and two rows of samples: the teacher's wishes first, then the parents'.
    // The samples use the same colour function and palette flag as the grid, so the two agree.
    const TQRVCLReport& r = Rapport();
    bande.AppliquerPolice(canevas, clBlack, true, false);
    // This size serves just to measure the margin like the grid does; the font for the texts is
    // set afterwards.
    figrp::Police(canevas, 8, false);
    const int32_t W = canevas.fontMetrics().horizontalAdvance(QStringLiteral("---50 min---"));
    const int32_t h = rect.height();
    // From 10 points up each column takes half the remaining width, below that a third: for 900
    // pixels, 450 or 300.
    const int32_t largeur = (rect.width() - W) / (r.PoliceTaille >= 10 ? 2 : 3);
    // Below 6 points the legend starts one row higher.
    QRect zone(rect.left() + W, rect.top() - (r.PoliceTaille < 6 ? h : 0), largeur, h);
    bande.AppliquerPolice(canevas, clBlack, true, false);
    figrp::Police(canevas, r.PoliceTaille, true);
    canevas.drawText(zone, Qt::AlignLeft | Qt::AlignVCenter, TexteTraduit("FicImpGrilleRencontreProfesseurLegende"));
    bande.AppliquerPolice(canevas, clBlack, false, false);
    figrp::Police(canevas, r.PoliceTaille, false);
    static constexpr const char* cles[2][2] = {
        {"FicImpGrilleRencontreProfesseurSouhaiteeParLeProfesseur",
         "FicImpGrilleRencontreProfesseurIndispensablePourLeProfesseur"},
        {"FicImpGrilleRencontreProfesseurSouhaiteeParLeParent", "FicImpGrilleRencontreProfesseurIndispensablePourLeParent"}};
    const int32_t cote = std::max(4, h - 4);
    for (int32_t ligneLegende = 0; ligneLegende < 2; ++ligneLegende) {
        // The heading takes the first line of the zone, so the samples start one row lower. The
        // parents' row is also indented by one row height.
        const int32_t y = zone.top() + h * (ligneLegende + 1);
        int32_t x = zone.left() + (ligneLegende == 1 ? h : 0);
        for (int32_t niveau = 0; niveau < 2; ++niveau) {
            // Adding niveau relies on Indispensable coming straight after Souhaitee in
            // VoeuRencontre; the keys in cles follow the same order.
            const QColor couleur = QCouleur(CouleurVoeuImpression(uint8_t(VoeuRencontre::Souhaitee + niveau), FGris));
            const QRect carre(x, y + 2, cote, cote);
            canevas.setPen(Qt::black);
            if (ligneLegende == 0) {
                // The teacher's wish: a block with its bottom right corner cut.
                const int32_t coin = cote / 3;
                // The cut corner lies where the grid puts the parents' triangle. With a side of 12
                // the cut measures 4.
                const QPolygon bloc({carre.topLeft(), carre.topRight(), QPoint(carre.right(), carre.bottom() - coin),
                                     QPoint(carre.right() - coin, carre.bottom()), carre.bottomLeft()});
                canevas.setBrush(couleur);
                canevas.drawPolygon(bloc);
            } else {
                // The parents' wish: the corner triangle alone.
                const QPolygon coin({carre.bottomRight(), QPoint(carre.left(), carre.bottom()), carre.topRight()});
                canevas.setBrush(couleur);
                canevas.drawPolygon(coin);
            }
            canevas.setBrush(Qt::NoBrush);
            // Half of the width left after the indent: for a zone of 300 and rows of 12, 150 on
            // the first row and 144 on the second. The text gets that half less the square and its
            // gaps.
            const int32_t moitie = (zone.width() - (ligneLegende == 1 ? h : 0)) / 2;
            TQRVCLBande::EcrireTexte(canevas, QRect(x + cote + 4, y, moitie - cote - 6, h),
                                     TexteTraduit(cles[ligneLegende][niveau]),
                                     figrp::F::Gauche | figrp::F::CentreVertical | figrp::F::LigneSeule, true,
                                     QStringLiteral("."));
            x += moitie;
        }
    }
}

// Ties the form's name to a function that creates a new form at each request. It has to run before
// the form is first asked for by that name.
void InscrireFicheImpGrilleRencontreProfesseur()
{
    InscrireFabriqueImpression("TFicheImpGrilleRencontreProfesseur", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpGrilleRencontreProfesseur>();
    });
}

// ---- e-mail ----

bool TFicheImpGrilleRencontreProfesseur::EnvoyerPagesParEmail()
{
    namespace G = GenreDestinataireImp;
    // Works in two passes over the same report: an optional paper copy, then the e-mails. Each
    // pass builds its own rows under its own filter. Returns true if something was sent or
    // printed.
    TQRVCLReport& r = Rapport();
    PreparerRapport();
    r.CalculerCapacitePageSansControle();
    if (!EspaceSuffisant())
        return false;
    // Read after the page capacity has been computed, because rows are laid out, and later
    // assigned to pages, in steps of this number.
    const uint32_t N = r.LignesParPage;
    // Frees the rows and resets the filter on every way out from here on. Without the reset, the
    // next ordinary printing would leave out the teachers excluded by the last pass.
    struct TFin {
        TFicheImpGrilleRencontreProfesseur& f;
        ~TFin()
        {
            f.LibererLignes();
            f.FFiltre = FiltreProfesseursGrille::Tous;
        }
    } fin{*this};
    // Declared apart so that each pass can hold one in its own inner block: the pages are released
    // at the end of that block, before the rows.
    struct TPages {
        TQRVCLReport& r;
        ~TPages() { r.LibererPages(); }
    };
    const auto construire = [&](FiltreProfesseursGrille filtre) {
        // Must be set before the rows are built, since DisposerLignes reads it. The count n is
        // filled through a reference, so the work has to be finished when ExecuterSousPatience
        // returns.
        FFiltre = filtre;
        uint32_t n = 0;
        ExecuterSousPatience(TraduireCle("FicEtatTraitementEnCours"), [&] { n = ConstruireLignes(N); });
        return n;
    };

    const TOptionsEmailRencontreProfesseur& options = *FOptionsCourriel;
    bool papier = false;
    // Mode 1 prints on paper for the teachers without an address, mode 2 for all of them; any
    // other value skips the paper pass.
    if (options.Mode == 1 || options.Mode == 2) {
        const uint32_t n =
            construire(options.Mode == 1 ? FiltreProfesseursGrille::SansAdresse : FiltreProfesseursGrille::Tous);
        if (n > 0 && r.PreparerPages(n, false)) {
            TPages pages{r};
            r.Lancer(false);
            papier = true;
        }
        // The paper rows are dropped before the e-mail pass builds its own under another filter.
        LibererLignes();
    }

    // The typed addresses receive every teacher's pages, an address or not.
    const bool autres = (options.Destinataires & options.GenresAutorises & (1u << G::Autre)) != 0;
    size_t composes = 0;
    // Typed addresses count if their bit is set both in the chosen recipients and in the permitted
    // kinds. Otherwise just the teachers with an address are laid out, as there would be nobody to
    // receive the other pages.
    const uint32_t n = construire(autres ? FiltreProfesseursGrille::Tous : FiltreProfesseursGrille::AvecAdresse);
    if (n > 0 && r.PreparerPages(n, false)) {
        TGestionnaireEmailProfesseur gestionnaire(options);
        // A page is the teacher's whose rows it holds (each teacher's rows start a page).
        for (uint32_t debut = 0, page = 1; debut < Lignes().size(); debut += N, ++page)
            for (uint32_t i = debut; i < std::min<size_t>(debut + N, Lignes().size()); ++i)
                if (Lignes()[i].Professeur != 0) {
                    // Pages are numbered from 1: with 40 rows per page, rows 40 to 79 are page 2.
                    // The first row with a teacher decides for the page, and rows carrying 0 are
                    // passed over; a page made up of such rows is tied to nobody.
                    gestionnaire.AssocierPage(page, Lignes()[i].Professeur);
                    break;
                }
        composes = EnvoyerPagesDuRapport(r, gestionnaire);
    }
    // One composed message is enough for success, whether or not paper was printed as well.
    if (composes > 0)
        return true;
    // Never silent: the paper copy alone still closes the window.
    AfficherMessage(true, TraduireCle(papier ? "FicImpressionEmploi_RS_AucunCourrierEnvoye"
                                             : "WinImpressionHTMLAucuneImpressionEtEmail"),
                    std::string(), true, 0, BoutonsMessage::OK, 0);
    return papier;
}
