#include "publication/ui/FicheAffSMSType.h"

#include "controls/ImagesApplication.h"
#include "controls/QxSkinBouton.h"
#include "controls/QxSkinListe.h"
#include "controls/QxSkinMemo.h"
#include "controls/QxSkinPanel.h"
#include "controls/QxSkinPanelTitre.h"
#include "controls/QxbsSkinBoxCtrls.h"
#include "controls/Saisies.h"
#include "controls/VclListe.h"
#include "controls/VokStringList.h"
#include "controls/WinAffichage.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/translation/Dictionnaire.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/FicSelec.h"
#include "publication/WinCourrierRubriquesVOK.h"
#include "publication/WinEnvoiSMS.h"
#include "publication/WinSMSType.h"

#include <QtCore/QEvent>
#include <QtCore/QSignalBlocker>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace fiche_aff_sms_type {
namespace {

constexpr int32_t LargeurLibelle = 200, LargeurGenre = 140, LargeurDefaut = 60, LargeurEdition = 330;

int32_t LigneDonnees(const TVokStringList* liste, int32_t ligne) { return ligne - liste->FixedRows() + 1; }

void TitreColonne(TVokStringList* liste, QRect& rect, const char* cle)
{
    QPainter* p = liste->Canvas();
    if (p == nullptr)
        return;
    p->save();
    QFont police = p->font();
    police.setBold(true);
    p->setFont(police);
    EcrireTexteCellule(*p, rect, 3, 2, TexteTraduit(cle), DT_CENTER | DT_SINGLELINE);
    p->restore();
}

// A kind's heading over the whole row, bold.
void DessinerEntete(QPainter& p, TVokStringList* liste, const QRect& rect, int32_t genre, bool selectionnee)
{
    QRect ligne = rect;
    ligne.setLeft(0);
    ligne.setRight(liste->width());
    p.save();
    // Each column draws its own part of the row.
    p.setClipRect(rect);
    if (!selectionnee)
        p.fillRect(ligne, QColor(0xE4, 0xEC, 0xF7));
    QFont police = p.font();
    police.setBold(true);
    p.setFont(police);
    EcrireTexteCellule(p, ligne, 3, 2, QString::fromStdString(TitreGenreSMS(uint8_t(genre))), DT_LEFT | DT_SINGLELINE);
    p.restore();
}

// The field of the kind's name in its catalogue: the teacher's or guardian's civility and name, the student's
// first name and name.
const char* CleNom(uint8_t genre)
{
    static constexpr const char* cles[] = {"RubriqueCourrierVOKBaliseCivNomProf", "RubriqueCourrierVOKBaliseCivNomResp",
                                           "RubriqueCourrierVOKBalisePrenomNomEle"};
    return cles[std::min<uint8_t>(genre, 2)];
}

const char* CleBoutonNom(uint8_t genre)
{
    static constexpr const char* cles[] = {"FicAffSMSTypeAjoutNomProf", "FicAffSMSTypeAjoutNomResp",
                                           "FicAffSMSTypeAjoutNomEleve"};
    return cles[std::min<uint8_t>(genre, 2)];
}

std::optional<uint8_t> ChoisirGenre(uint8_t genres)
{
    std::vector<std::string> lignes;
    std::vector<uint8_t> choix;
    for (uint8_t g = 0; g <= 2; ++g)
        if ((genres >> g & 1) != 0) {
            lignes.push_back(TitreLongGenreDestinataire(g));
            choix.push_back(g);
        }
    int32_t choisie = -1;
    if (ChoisirTexteDansLaSelection(TraduireCle("FicAffLettreTypeCategorie"), TraduireCle("FicAffSMSTypeAnnuler"),
                                    lignes, choisie) != 1 ||
        choisie < 0 || choisie >= int32_t(choix.size()))
        return std::nullopt;
    return choix[size_t(choisie)];
}

} // namespace
} // namespace fiche_aff_sms_type
namespace fast = fiche_aff_sms_type;

TFicheAffSMSType::TFicheAffSMSType(QWidget* parent) : TFormAffichageVOK(parent)
{
    setObjectName(QStringLiteral("FicheAffSMSType"));
    resize(900, 600);
    PanelSMSType = new TQxSkinPanel(this);
    PanelSMSType->setObjectName(QStringLiteral("PanelSMSType"));
    PanelSMSType->SetBevelOuter(TBevelCut::bvNone);
    FControleHeberge = PanelSMSType;
    PanelListeSMS = new TQxSkinPanel(PanelSMSType);
    PanelListeSMS->setObjectName(QStringLiteral("PanelListeSMS"));
    PanelListeSMS->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreListeSMS = new TQxSkinPanelTitre(PanelListeSMS);
    PanelTitreListeSMS->setObjectName(QStringLiteral("PanelTitreListeSMS"));
    PanelTitreListeSMS->SetCaption(TexteTraduit("FicAffSMSTypeTitre"));
    CBExtraction = new TQxbsSkinComboBox(PanelListeSMS);
    CBExtraction->setObjectName(QStringLiteral("CBExtraction"));
    CBExtraction->setEditable(false);
    connect(CBExtraction, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { CBExtractionChange(); });
    ListeSMSType = new TQxSkinListe(PanelListeSMS);
    ListeSMSType->setObjectName(QStringLiteral("ListeSMSType"));

    PanelEditionSMS = new TQxSkinPanel(PanelSMSType);
    PanelEditionSMS->setObjectName(QStringLiteral("PanelEditionSMS"));
    PanelEditionSMS->SetBevelOuter(TBevelCut::bvNone);
    LabelMessage = new QLabel(TexteTraduit("FicAffSMSTypeSelectionnez"), PanelEditionSMS);
    LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
    LabelMessage->setAlignment(Qt::AlignCenter);
    LabelMessage->setWordWrap(true);
    PanelSurSelection = new TQxSkinPanel(PanelEditionSMS);
    PanelSurSelection->setObjectName(QStringLiteral("PanelSurSelection"));
    PanelSurSelection->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreEditionSMS = new TQxSkinPanelTitre(PanelSurSelection);
    PanelTitreEditionSMS->setObjectName(QStringLiteral("PanelTitreEditionSMS"));
    PanelInfosSMS = new QLabel(PanelSurSelection);
    PanelInfosSMS->setObjectName(QStringLiteral("PanelInfosSMS"));
    PanelInfosSMS->setText(QString::fromStdString(TraduireCleFormat("FicAffSMSTypeInfos", {int32_t(LongueurMaxTexteSMS)})));
    PanelBalises = new TQxSkinPanel(PanelSurSelection);
    PanelBalises->setObjectName(QStringLiteral("PanelBalises"));
    PanelBalises->SetBevelOuter(TBevelCut::bvNone);
    BtnAjoutNom1 = new TQxbsSkinButton(PanelBalises);
    BtnAjoutNom1->setObjectName(QStringLiteral("BtnAjoutNom1"));
    BtnAjoutNom1->OnClick = [this](QObject*) { BtnAjoutNomClick(BtnAjoutNom1); };
    BtnAjoutNom2 = new TQxbsSkinButton(PanelBalises);
    BtnAjoutNom2->setObjectName(QStringLiteral("BtnAjoutNom2"));
    BtnAjoutNom2->OnClick = [this](QObject*) { BtnAjoutNomClick(BtnAjoutNom2); };
    MemoTexte = new TQxSkinMemo(PanelSurSelection);
    MemoTexte->setObjectName(QStringLiteral("MemoTexte"));
    connect(MemoTexte, &QPlainTextEdit::textChanged, this, [this] { MemoTexteChange(); });
    MemoTexte->installEventFilter(this);
    if (cadre::ModeConsultation()) {
        MemoTexte->setReadOnly(true);
        PanelBalises->hide();
    }

    ListeSMSType->SurAccederAuPremier = [](QObject*, TListCoord) { return false; };
    ListeSMSType->SurAvancer = ListeSMSType->SurAccederAuPremier;
    const auto surModele = [this](QObject*, TListCoord c) { return ModeleDeLigne(c.Y) != 0; };
    ListeSMSType->SurRequeteSelection = surModele;
    ListeSMSType->SurRequeteModification = [this](QObject*, TListCoord c) {
        return !cadre::ModeConsultation() && ModeleDeLigne(c.Y) != 0;
    };
    ListeSMSType->SurRequeteCreation = [](QObject*, TListCoord) { return !cadre::ModeConsultation(); };
    ListeSMSType->SurRequeteSuppression = ListeSMSType->SurRequeteModification;
    ListeSMSType->SurSelection = [this](QObject*) { ListeSMSTypeSurSelection(); };
    ListeSMSType->SurSuppression = [this](QObject*) { ListeSMSTypeSurSuppression(); };
    ListeSMSType->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t) {
        const TAffSMSType* l = FModeles.ArticleDuModele(FModeles.ModeleCourant);
        return l == nullptr ? std::string()
                            : l->Libelle + " - " + TitreLongGenreDestinataire(uint8_t(l->_GenreDestinataire));
    };
    for (uint8_t g = 0; g <= 2; ++g) {
        FRubriques[g] = TRubriquesCourrier::Creer<TRubriquesCourrierVOK>();
        FRubriques[g]->PreparerPour(g, CategorieCourrier::Divers, ModeCourrier::SMS);
    }
}

TFicheAffSMSType::~TFicheAffSMSType() = default;

uint32_t TFicheAffSMSType::ModeleDeLigne(int32_t ligne) const
{
    const TAffSMSType* l = FModeles.ArticleALaPosition(uint32_t(std::max(0, fast::LigneDonnees(ListeSMSType->Liste(), ligne))));
    return l != nullptr && l->EstExtrait ? l->NumeroArticle : 0;
}

void TFicheAffSMSType::PreparerListe()
{
    TVokStringList& l = *ListeSMSType->Liste();
    const bool consultation = cadre::ModeConsultation();
    l.SetVokOptions(consultation ? 0 : AvecCreation | AvecSuppression | AvecModification);
    l.SetDefaultRowHeight(19);
    l.SetRowCount(std::max(l.RowCount(), consultation ? 2 : 3));
    l.SetFixedRows(consultation ? 1 : 2);
    l.LibelleCreationCourt = consultation ? std::string() : TraduireCle("FicAffSMSTypeNouveauCourt");
    l.LibelleCreationLong = consultation ? std::string() : TraduireCle("FicAffSMSTypeNouveauLong");
    ListeSMSType->SupprimerColonnes();
    const auto titre = [](const char* cle) {
        return [cle](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            fast::TitreColonne(liste, rect, cle);
        };
    };
    const auto creation = [](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
        if (QPainter* p = liste->Canvas(); p != nullptr && !cadre::ModeConsultation())
            EcrireLibelleCreation(*p, rect, 3, TexteTraduit("FicAffSMSTypeNouveauLong"));
    };
    const auto cellule = [this](int32_t colonne) {
        return [this, colonne](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
            QPainter* p = liste->Canvas();
            const TAffSMSType* a =
                FModeles.ArticleALaPosition(uint32_t(std::max(0, fast::LigneDonnees(liste, ligne))));
            if (p == nullptr || a == nullptr || !a->EstExtrait)
                return;
            const bool selectionnee = (etat & gdSelected) != 0;
            if (a->LigneCumul()) {
                fast::DessinerEntete(*p, liste, rect, a->_GenreDestinataire, selectionnee);
                return;
            }
            if (colonne == 0)
                EcrireTexteCellule(*p, rect, 3, 2, QString::fromStdString(a->Libelle), DT_LEFT | DT_SINGLELINE);
            else if (colonne == 1)
                EcrireTexteCellule(*p, rect, 3, 2,
                                   QString::fromStdString(TitreLongGenreDestinataire(uint8_t(a->_GenreDestinataire))),
                                   DT_LEFT | DT_SINGLELINE);
            else if (EstDefautSMSType(a->NumeroArticle)) {
                static const QImage coche = ImageRessource("CocheVerte");
                p->drawImage(rect.center() - QPoint(coche.width() / 2, coche.height() / 2), coche);
            }
        };
    };
    ListeSMSType->AjouterColonne("LibelleSMSType", fast::LargeurLibelle, titre("WinAffSMSTypeLibelle"), creation,
                                 cellule(0),
                                 [this](TVokStringList* liste, int32_t colonne, int32_t ligne, TypeToucheDeValidation&,
                                        bool& continuer) {
                                     continuer = false;
                                     SaisirLibelle(liste, colonne, ligne);
                                 },
                                 "");
    ListeSMSType->AjouterColonne("CategorieSMSType", fast::LargeurGenre, titre("WinAffSMSTypeCategorie"), nullptr,
                                 cellule(1), nullptr, "");
    ListeSMSType->AjouterColonne("EstDefautSMSType", fast::LargeurDefaut, titre("WinAffSMSTypeDefaut"), nullptr,
                                 cellule(2),
                                 [this](TVokStringList*, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
                                     continuer = false;
                                     if (EtatTouchesListe.DoubleClic)
                                         ChoisirDefaut(ligne);
                                 },
                                 "");
}

void TFicheAffSMSType::SaisirLibelle(TVokStringList* liste, int32_t colonne, int32_t ligne)
{
    if (cadre::ModeConsultation())
        return;
    const bool creation = ligne == liste->FixedRows() - 1 && liste->FixedRows() == 2;
    const uint32_t modele = creation ? 0 : ModeleDeLigne(ligne);
    if (!creation && modele == 0)
        return;
    std::string texte = creation ? std::string() : LibelleSMSType(modele);
    TypeToucheDeValidation finale{};
    if (SaisirTexteDansListe(liste, TypeDonnee::Texte, colonne, ligne, int32_t(LongueurLibelleSMSType), true, false,
                             ToucheValidationRetour, finale, texte))
        ValiderLibelle(ligne, texte);
}

bool TFicheAffSMSType::ValiderLibelle(int32_t ligne, const std::string& texte)
{
    TVokStringList* liste = ListeSMSType->Liste();
    const bool creation = ligne == liste->FixedRows() - 1 && liste->FixedRows() == 2;
    if (cadre::ModeConsultation() || (!creation && ModeleDeLigne(ligne) == 0))
        return false;
    const bool fait = creation ? FModeles.CreerModele(texte, fast::ChoisirGenre)
                               : FModeles.RenommerModele(ModeleDeLigne(ligne), texte);
    if (fait) {
        ActualiserAffichages(false, false, false, 0);
        Rafraichir(true);
    }
    return fait;
}

void TFicheAffSMSType::ChoisirDefaut(int32_t ligne)
{
    if (FModeles.FaireModeleParDefaut(ModeleDeLigne(ligne)))
        Rafraichir(true);
}

void TFicheAffSMSType::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    Disposer();
}

void TFicheAffSMSType::Disposer()
{
    const QRect r = PanelSMSType->rect();
    const int32_t largeurListe = std::min(ListeSMSType->LargeurNecessaire() + 4, std::max(0, r.width() - fast::LargeurEdition));
    PanelListeSMS->setGeometry(0, 0, largeurListe, r.height());
    PanelTitreListeSMS->setGeometry(0, 0, largeurListe, 24);
    CBExtraction->setGeometry(0, 28, std::min(largeurListe, 220), 22);
    ListeSMSType->setGeometry(0, 54, largeurListe, std::max(0, r.height() - 54));
    PanelEditionSMS->setGeometry(largeurListe + 8, 0, std::max(0, r.width() - largeurListe - 8), r.height());
    const QRect e = PanelEditionSMS->rect();
    LabelMessage->setGeometry(e.adjusted(10, 10, -10, -10));
    PanelSurSelection->setGeometry(e);
    PanelTitreEditionSMS->setGeometry(0, 0, e.width(), 24);
    PanelInfosSMS->setGeometry(4, 28, e.width() - 8, 20);
    PanelBalises->setGeometry(0, 52, e.width(), 26);
    BtnAjoutNom1->setGeometry(4, 2, 180, 22);
    BtnAjoutNom2->setGeometry(190, 2, 180, 22);
    MemoTexte->setGeometry(4, 82, std::max(0, e.width() - 8), std::min(160, std::max(0, e.height() - 86)));
}

void TFicheAffSMSType::Entrer()
{
    {
        const QSignalBlocker bloque(CBExtraction);
        CBExtraction->clear();
        CBExtraction->addItem(TexteTraduit("FicAffSMSTypeTousLesSMS"));
        for (uint8_t g = 0; g <= 2; ++g)
            CBExtraction->addItem(QString::fromStdString(TitreLongGenreDestinataire(g)));
        CBExtraction->setCurrentIndex(0);
    }
    PreparerListe();
    Actualiser(0);
}

void TFicheAffSMSType::LireModeleCourant()
{
    FModeles.ModeleCourant = ListeSMSType->NombreLignesSelectionnees() > 0
                                 ? ModeleDeLigne(int32_t(ListeSMSType->LigneSelectionnee(1)) +
                                                 ListeSMSType->Liste()->FixedRows() - 1)
                                 : 0;
}

void TFicheAffSMSType::Actualiser(int32_t)
{
    LireModeleCourant();
    Rafraichir(true);
}

void TFicheAffSMSType::CBExtractionChange()
{
    LireModeleCourant();
    Rafraichir(false);
}

void TFicheAffSMSType::Rafraichir(bool remplir)
{
    const int32_t choix = std::max(0, CBExtraction->currentIndex());
    FModeles.GenresExtraits = choix == 0 ? TousGenresSMS : uint8_t(1u << (choix - 1));
    if (remplir)
        FModeles.Remplir();
    else
        FModeles.Extraire();
    FMiseAJour = true;
    ListeSMSType->ViderSelection();
    ListeSMSType->InitialiserLignes(int32_t(FModeles.NombreLignesExtraites()), 2, 0);
    ListeSMSType->LibelleExtraction().SetCaption(
        QStringLiteral(" %1 / %2 ").arg(FModeles.NombreModelesExtraits()).arg(FModeles.NombreModeles()));
    const uint32_t position = FModeles.PositionDuModele(FModeles.ModeleCourant);
    if (position == 0)
        FModeles.ModeleCourant = 0;
    else
        ListeSMSType->SelectionnerLigne(position);
    FMiseAJour = false;
    ListeSMSType->Liste()->update();
    MettreAJourEdition();
    Disposer();
}

void TFicheAffSMSType::MettreAJourEdition()
{
    const uint32_t modele = FModeles.ModeleCourant;
    PanelSurSelection->setVisible(modele != 0);
    LabelMessage->setVisible(modele == 0);
    if (modele == 0)
        return;
    const uint8_t genre = GenreDestinataireSMSType(modele);
    PanelTitreEditionSMS->SetCaption(
        QString::fromStdString(TraduireCleFormat("FicAffSMSTypeEditionTitre", {LibelleSMSType(modele)})));
    {
        const QSignalBlocker bloque(MemoTexte);
        MemoTexte->setPlainText(QString::fromStdString(TexteSMSType(modele)));
    }
    BtnAjoutNom1->SetCaption(TexteTraduit(fast::CleBoutonNom(genre)));
    BtnAjoutNom1->setProperty("genre", int(genre));
    BtnAjoutNom2->SetCaption(TexteTraduit(fast::CleBoutonNom(GenreDestinataire::Eleve)));
    BtnAjoutNom2->setProperty("genre", int(GenreDestinataire::Eleve));
    BtnAjoutNom2->setVisible(genre == GenreDestinataire::Responsable);
    MemoTexteChange();
}

void TFicheAffSMSType::ListeSMSTypeSurSelection()
{
    if (FMiseAJour)
        return;
    LireModeleCourant();
    MettreAJourEdition();
}

void TFicheAffSMSType::ListeSMSTypeSurSuppression()
{
    if (FModeles.SupprimerModele(FModeles.ModeleCourant)) {
        FModeles.ModeleCourant = 0;
        Actualiser(0);
    }
}

void TFicheAffSMSType::MemoTexteChange()
{
    const TCompteurCaracteresSMS c = CompteurCaracteres(MemoTexte->toPlainText().toStdString());
    PanelInfosSMS->setText(QString::fromStdString(c.Texte));
    PanelInfosSMS->setStyleSheet(c.TropLong ? QStringLiteral("color: red") : QStringLiteral("color: black"));
}

void TFicheAffSMSType::MemoTexteExit()
{
    const uint32_t modele = FModeles.ModeleCourant;
    if (modele == 0 || cadre::ModeConsultation())
        return;
    const std::string texte = MemoTexte->toPlainText().toStdString();
    if (texte != TexteSMSType(modele))
        ModifierTexteSMSType(modele, texte);
}

void TFicheAffSMSType::BtnAjoutNomClick(TQxbsSkinButton* bouton)
{
    const uint8_t genre = uint8_t(std::clamp(bouton->property("genre").toInt(), 0, 2));
    const TRubriques* groupe = FRubriques[genre]->GroupeDeGenre(genre);
    const TRubriqueItem* rubrique = groupe ? groupe->ChercherRubrique(TraduireCle(fast::CleNom(genre))) : nullptr;
    if (rubrique == nullptr)
        return;
    MemoTexte->insertPlainText(QString::fromStdString(rubrique->Balise()));
    MemoTexte->setFocus();
}

bool TFicheAffSMSType::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == MemoTexte && e->type() == QEvent::FocusOut)
        MemoTexteExit();
    return TFormAffichageVOK::eventFilter(objet, e);
}

void InscrireFicheAffSMSType()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheAffSMSType", [] { return std::make_unique<TFicheAffSMSType>(); });
}
