#include "controls/lists/QxSelec.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t MargeSelec = 3;
constexpr int32_t HauteurPanelBoutons = 26;
constexpr int32_t LargeurBoutonSelec = 75;
constexpr int32_t LargeurMinimaleSelec = 160;
constexpr int32_t HauteurMinimaleSelec = 50;

QRect EcranAuPoint(QPoint point)
{
    QScreen* ecran = QGuiApplication::screenAt(point);
    if (ecran == nullptr)
        ecran = QGuiApplication::primaryScreen();
    // The part the window manager leaves to windows: the buttons never fall under a task bar.
    return ecran != nullptr ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
}

void TrierSelection(TSelectionSelec& s)
{
    std::sort(s.begin(), s.end());
    s.erase(std::unique(s.begin(), s.end()), s.end());
}

} // namespace

std::function<QRect(QPoint)> TQxSelec::GeometrieEcran = EcranAuPoint;

TQxSelec::TQxSelec(QWidget* owner, const QRect& ancrage, TQxbsSkinData* skin, const QString& caption)
    : TQxSkinFormArrondie(owner, nullptr, skin, caption.isEmpty() ? QStringLiteral("Choix") : caption)
{
    Construire();
    FAncrage = ancrage;
}

TQxSelec::~TQxSelec() = default;

void TQxSelec::Construire()
{
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(11);
    setFont(police);
    setMinimumSize(LargeurMinimaleSelec, HauteurMinimaleSelec);
    SetClientWidth(232);
    SetClientHeight(194);

    ListeChoix = new TQxSkinListe(ZoneClient());
    TVokStringList* l = ListeChoix->Liste();
    l->SetFixedCols(0);
    l->SetFixedRows(0);
    l->SetDefaultRowHeight(18);
    l->SetBorderStyle(TBorderStyle::bsNone);
    l->SetVokOptions(0);
    l->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goThumbTracking);
    l->ShowHint = true;
    l->ShowVokHint = true;
    l->SetCreateColor(clWhite);
    l->SetFixedColor(CouleurHexa(0xE5FFFE));
    ListeChoix->SetScrollBars(TScrollStyle::ssVertical);
    ListeChoix->LibelleSelection().SetVisible(false);
    ListeChoix->LibelleExtraction().SetVisible(false);
    ListeChoix->AjouterColonne("Colonne", 150, nullptr, nullptr, nullptr, nullptr, "");

    ListeChoix->SurSelection = [this](QObject*) { ChoixDansListe(); };
    ListeChoix->SurRequeteSelection = [this](QObject*, TListCoord cellule) {
        const bool permis = FFournisseur == nullptr
                            || FFournisseur->LigneSelectionnable(this, cellule.Y - ListeChoix->Liste()->FixedRows(),
                                                                 cellule.X - ((FOptions & osCoches) != 0 ? 1 : 0));
        FValidationDoubleClic = permis;
        return permis;
    };
    ListeChoix->SurParseur = [this](QObject*, const std::string& texte) { return LigneDuTexte(texte); };
    ListeChoix->OnDblClick = [this](QObject*) {
        if ((FOptions & osCoches) == 0 && FValidationDoubleClic && !FSelection.empty()
            && (QGuiApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) == 0)
            Valider();
        FValidationDoubleClic = false;
    };
    ListeChoix->SurAutoriserHint = [this](QObject*, uint32_t, const TypeNomColonne&) {
        return (FOptions & osAvecConseils) != 0;
    };
    ListeChoix->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        int32_t c = static_cast<int32_t>(colonne) - 1 - ((FOptions & osCoches) != 0 ? 1 : 0);
        std::string texte;
        if (c >= 0)
            TexteConseil(c, static_cast<int32_t>(ligne) - 1, texte); // the list gives data rows from 1
        return texte;
    };
    l->viewport()->installEventFilter(this);

    PanelBoutons = new TQxSkinPanel(ZoneClient());
    PanelBoutons->SetBevelOuter(TBevelCut::bvNone);
    PanelBoutons->SetBevelInner(TBevelCut::bvNone);
    auto bouton = [this](const QString& texte) {
        auto* b = new TQxbsSkinButton(PanelBoutons);
        b->SetCaption(texte);
        b->resize(LargeurBoutonSelec, HauteurPanelBoutons);
        return b;
    };
    BoutonNouveau = bouton(QStringLiteral("Nouveau"));
    BoutonFermer = bouton(QStringLiteral("Annuler"));
    BoutonValider = bouton(QStringLiteral("Valider"));
    DonnerRoleDialogue(*BoutonFermer, TBoutonDialogue::Annuler);
    BoutonValider->SetModalResult(ResultatSelec::Ok);
    BoutonValider->setEnabled(false);
    BoutonValider->OnClick = [this](QObject*) { Valider(); };
    BoutonFermer->OnClick = [this](QObject*) { FermerAvec(ResultatSelec::Annule); };
    BoutonNouveau->OnClick = [this](QObject*) { ClicNouveau(); };
    ZoneClient()->installEventFilter(this);

    FImageCocheGrise = ChargerImageRessource(TClasseGraphique::Png, "CocheGrise");
    FImageCocheVerte = ChargerImageRessource(TClasseGraphique::Png, "COCHEVERTE");

    // As wide as the minimum, one proportional column over the list's client width.
    resize(LargeurMinimaleSelec, height());
    const int32_t cadre = ListeChoix->LargeurNecessaire() - ListeChoix->LargeurColonne(1);
    FLargeurs = {std::max(ClientWidth() - 2 * MargeSelec - cadre, 10)};
    FRetaillageActif = true;
}

// ---- Set-up

void TQxSelec::FixerRecherche(bool triee, int32_t premiereLigne, int32_t colonne)
{
    FRechercheTriee = triee;
    FRechercheDebut = premiereLigne;
    FRechercheColonne = colonne;
}

void TQxSelec::FixerLargeursColonnes(const std::vector<int32_t>& largeurs)
{
    FLargeurs.clear();
    for (int32_t v : largeurs)
        FLargeurs.push_back(v > 0 ? std::max(v, 10) : -std::max(-v, 10));
}

void TQxSelec::AttacherControle(QWidget* controle, bool ajuster)
{
    if (controle == nullptr)
        return;
    if (ajuster)
        AjusterLargeurs(controle->width(), true);
    controle->setParent(ZoneClient());
    FixerAlignement(controle, TAlign::alTop);
    controle->show();
    QResizeEvent e(ZoneClient()->size(), ZoneClient()->size());
    eventFilter(ZoneClient(), &e);
}

QSize TQxSelec::MesurerTexte(const QString& texte) const
{
    const QFontMetrics mesure(ListeChoix->Liste()->font());
    return {mesure.horizontalAdvance(texte), mesure.height()};
}

bool TQxSelec::AjusterLargeurs(int32_t largeur, bool cadreInclus)
{
    int32_t fixe = (FOptions & osCoches) != 0 ? LargeurColonneCoche() : 0;
    int32_t somme = 0;
    for (int32_t v : FLargeurs) {
        if (v > 0)
            somme += v;
        else
            fixe -= v;
    }
    int32_t colonnes = 0;
    for (int32_t c = 0; c < ListeChoix->Liste()->ColCount(); ++c)
        colonnes += ListeChoix->Liste()->LargeurColonneGrille(c);
    const int32_t cadre = ListeChoix->LargeurNecessaire() - colonnes;
    if (cadreInclus)
        largeur -= cadre;
    largeur = std::max(largeur, minimumWidth() - 2 * BorderWidth() - 2 * MargeSelec - cadre);
    largeur = std::max(largeur, fixe);
    if (somme <= 0)
        return true;
    const std::vector<int32_t> anciennes = FLargeurs;
    const int32_t libre = largeur - fixe;
    int32_t donne = 0, derniere = -1;
    for (size_t i = 0; i < FLargeurs.size(); ++i) {
        if (anciennes[i] <= 0)
            continue;
        FLargeurs[i] = static_cast<int32_t>(static_cast<int64_t>(libre) * anciennes[i] / somme);
        if (FLargeurs[i] < 10) {
            FLargeurs = anciennes;
            return false;
        }
        donne += FLargeurs[i];
        derniere = static_cast<int32_t>(i);
    }
    if (derniere >= 0)
        FLargeurs[static_cast<size_t>(derniere)] += libre - donne;
    return true;
}

// ---- Running

int32_t TQxSelec::Choisir(int32_t nombreLignes, int32_t ligneInitiale, TOptionsSelec options, int32_t defaut)
{
    FOptions = static_cast<TOptionsSelec>((options & ~(osMultiSelection | osCoches | osSansSelection)) | osModale
                                          | osLibererALaFermeture);
    FNombreLignes = nombreLignes;
    FSelection.clear();
    if (ligneInitiale >= 0)
        FSelection.push_back(ligneInitiale);
    BoutonValider->SetModalResult(ResultatSelec::Ok);
    SetResizeable((FOptions & osRedimensionnable) != 0);
    FResultat = 0;
    const int32_t resultat = exec();
    return resultat != ResultatSelec::Annule && resultat != ResultatSelec::Aucun && !FSelection.empty()
               ? FSelection.front()
               : defaut;
}

int32_t TQxSelec::Executer(INotifiableSelec* fournisseur, TOptionsSelec options)
{
    FFournisseur = fournisseur;
    FOptions = options;
    if ((FOptions & osCoches) != 0)
        FOptions = static_cast<TOptionsSelec>((FOptions & ~osMultiSelection) | osSansSelection);
    SetResizeable((FOptions & osRedimensionnable) != 0);
    FResultat = 0;
    fournisseur->Initialiser(this);
    TSelectionSelec selection;
    int32_t n = FNombreLignes;
    if (fournisseur->Remplir(this, selection, n, 0)) {
        FNombreLignes = n;
        FResultat = ResultatSelec::Abandon;
        setResult(FResultat);
        return ResultatSelec::Abandon;
    }
    FNombreLignes = n;
    FSelection = selection;
    if ((FOptions & osModale) != 0)
        return exec();
    show();
    if ((FOptions & osLibererALaFermeture) != 0)
        return ResultatSelec::Aucun;
    // A local loop, one message at a time, until a result is set.
    while (FResultat == 0) {
        if (QCoreApplication::closingDown())
            return ResultatSelec::Abandon;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return FResultat;
}

void TQxSelec::FermerAvec(int32_t resultat)
{
    if (FFermeture)
        return;
    FFermeture = true;
    FResultat = resultat;
    done(resultat);
    FFermeture = false;
    if ((FOptions & (osModale | osLibererALaFermeture)) == osLibererALaFermeture)
        deleteLater();
}

void TQxSelec::EcrireSelection(const TSelectionSelec& selection)
{
    FSelection = selection;
    TrierSelection(FSelection);
}

void TQxSelec::Rafraichir(int32_t mode)
{
    if (FFournisseur == nullptr)
        return;
    TSelectionSelec selection = FSelection;
    int32_t n = FNombreLignes;
    if (FFournisseur->Remplir(this, selection, n, mode)) {
        FNombreLignes = n;
        FermerAvec(ResultatSelec::Abandon);
        return;
    }
    FNombreLignes = n;
    FSelection = selection;
    FFournisseur->SelectionChangee(this, FSelection);
    Actualiser();
}

void TQxSelec::NotifierSelection()
{
    if (FFournisseur != nullptr)
        FFournisseur->SelectionChangee(this, FSelection);
}

void TQxSelec::Valider()
{
    if (FFournisseur == nullptr) {
        FermerAvec(ResultatSelec::Ok);
        return;
    }
    if (FFournisseur->Valider(this, FSelection)) {
        FermerAvec(ResultatSelec::Ok);
        return;
    }
    TSelectionSelec selection = FSelection;
    int32_t n = FNombreLignes;
    if (FFournisseur->Remplir(this, selection, n, 0)) {
        FNombreLignes = n;
        FermerAvec(ResultatSelec::Abandon);
        return;
    }
    FNombreLignes = n;
    FSelection = selection;
    Actualiser();
}

void TQxSelec::ClicNouveau()
{
    if (FFournisseur != nullptr && FFournisseur->Nouveau(this))
        Rafraichir(1);
}

// ---- Building the list and the window

int32_t TQxSelec::HauteurTitres() const
{
    const int32_t defaut = ListeChoix->Liste()->DefaultRowHeight();
    int32_t extra = 0;
    for (double f : FHauteursTitres)
        if (f > 0)
            extra += static_cast<int32_t>(std::floor(defaut * f)) - defaut;
    return extra;
}

void TQxSelec::Actualiser()
{
    const bool retaillage = FRetaillageActif;
    FRetaillageActif = false;
    FDansActualiser = true;
    TVokStringList* l = ListeChoix->Liste();
    const int32_t titres = static_cast<int32_t>(FHauteursTitres.size());
    const int32_t visibles = FMaxLignesAffichees == 0       ? FNombreLignes
                             : FMaxLignesAffichees < FNombreLignes ? FMaxLignesAffichees
                                                                    : std::max(FNombreLignes, 2);
    const int32_t montrees = visibles + titres;

    // Rows: the titles as fixed rows, then the data rows.
    l->SetRowCount(titres + std::max(FNombreLignes, 1));
    l->SetFixedRows(titres);
    ListeChoix->InitialiserLignes(FNombreLignes, 0, 0);
    ListeChoix->ViderSelection();
    const int32_t defaut = l->DefaultRowHeight();
    for (int32_t i = 0; i < titres; ++i)
        if (FHauteursTitres[static_cast<size_t>(i)] > 0)
            l->AffecterHauteurLigne(i, static_cast<int32_t>(std::floor(defaut * FHauteursTitres[static_cast<size_t>(i)])));
    const TListOptions verticales = goFixedVertLine | goVertLine;
    l->SetOptions((FOptions & osSansTraitsVerticaux) != 0 ? static_cast<TListOptions>(l->Options() & ~verticales)
                                                          : static_cast<TListOptions>(l->Options() | verticales));
    if ((FOptions & osSansSelection) == 0)
        for (int32_t e : FSelection)
            if (e >= 0 && e < FNombreLignes)
                ListeChoix->SelectionnerLigne(static_cast<uint32_t>(e + 1));
    BoutonValider->setEnabled((FOptions & osSansSelection) != 0 || !FSelection.empty());

    // Columns: the checks, then one per width.
    ListeChoix->SupprimerColonnes();
    if ((FOptions & osCoches) != 0) {
        auto coche = [this](TVokStringList*, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            DessinerCelluleCoche(ligne, rect);
        };
        ListeChoix->AjouterColonne("Check", LargeurColonneCoche(), coche, nullptr, coche, nullptr, "");
    }
    const std::string classe = metaObject()->className();
    auto texte = [this](TVokStringList*, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        DessinerCelluleTexte(colonne, ligne, rect);
    };
    for (size_t i = 0; i < FLargeurs.size(); ++i)
        ListeChoix->AjouterColonne((classe + "_" + std::to_string(i + 1)).substr(0, LongueurNomColonne),
                                   std::abs(FLargeurs[i]), texte, nullptr, texte, nullptr, "");

    // Size: the list's rows and columns, the buttons, the attached control.
    int32_t haut = 0;
    for (QObject* o : ZoneClient()->children())
        if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && Alignement(w) == TAlign::alTop && !w->isHidden())
            haut += w->height();
    SetClientWidth(ListeChoix->LargeurNecessaire() + 2 * MargeSelec);
    SetClientHeight(MargeSelec + (defaut + l->ListLineWidth()) * montrees + MargeSelec + l->ListLineWidth()
                    + HauteurPanelBoutons + 2 * MargeSelec + HauteurTitres() + haut);

    // Place: beside the anchor, inside its monitor.
    if (FAncrage.left() < FAncrage.right() && FAncrage.top() < FAncrage.bottom()) {
        const QRect ecran = GeometrieEcran(FAncrage.center());
        const int32_t droiteAncre = FAncrage.x() + FAncrage.width();
        const int32_t basAncre = FAncrage.y() + FAncrage.height();
        const int32_t droiteEcran = ecran.x() + ecran.width();
        const int32_t basEcran = ecran.y() + ecran.height();
        int32_t gauche = droiteAncre + 5;
        int32_t dessus = basAncre + 5;
        const int32_t r = gauche + width() - droiteEcran;
        const int32_t b = dessus + height() - basEcran;
        if (r > 0 && b <= 0) {
            gauche -= r;
        } else if (b > 0 && r <= 0) {
            dessus = basEcran - height();
        } else if (r > 0 && b > 0) {
            if (width() > height()) {
                dessus = basEcran - height();
                gauche = FAncrage.x() - width() - 5;
            } else {
                dessus = FAncrage.y() - height() - 5;
                gauche -= r;
            }
        }
        move(gauche, dessus);
        if ((FOptions & osModale) == 0)
            FAncrage = QRect();
    }
    FDansActualiser = false;
    FRetaillageActif = retaillage;
    l->Invalidate();
}

void TQxSelec::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    FRetaillageActif = false;
    TVokOptions vok = 0;
    if ((FOptions & osSansSelection) != 0)
        vok = SansSelection;
    else if ((FOptions & osMultiSelection) != 0)
        vok = AvecMultiSelec;
    if ((FOptions & osModification) != 0)
        vok |= AvecModification;
    ListeChoix->Liste()->SetVokOptions(vok);
    const bool nouveau = (FOptions & osBoutonNouveau) != 0;
    BoutonNouveau->setVisible(nouveau);
    setMinimumWidth(std::max(LargeurMinimaleSelec,
                             (nouveau ? 3 : 2) * LargeurBoutonSelec + 2 * MargeSelec + 2 * BorderWidth()));
    FRetaillageActif = true;
    Actualiser();
    if ((FOptions & osSansSelection) == 0)
        ListeChoix->MontrerSelection();
    ListeChoix->Liste()->setFocus();
}

void TQxSelec::resizeEvent(QResizeEvent* e)
{
    TQxSkinFormArrondie::resizeEvent(e);
    if (!FRetaillageActif || FDansActualiser || !isVisible() || !Resizeable() || e->oldSize() == e->size())
        return;
    // The user's new size spreads the columns; the window then takes the size they need.
    if (AjusterLargeurs(ClientWidth() - 2 * MargeSelec, true))
        Actualiser();
    else
        resize(e->oldSize());
}

void TQxSelec::hideEvent(QHideEvent* e)
{
    TQxSkinFormArrondie::hideEvent(e);
    if (FResultat == 0 && !FFermeture && (FOptions & osResterOuverte) == 0)
        FermerAvec(ResultatSelec::Annule);
}

void TQxSelec::closeEvent(QCloseEvent* e)
{
    e->accept();
    if (FFermeture)
        return;
    FermerAvec(FResultat != 0 ? FResultat : ResultatSelec::Annule);
}

bool TQxSelec::event(QEvent* e)
{
    if (e->type() == QEvent::WindowDeactivate && isVisible() && FResultat == 0 && !FFermeture
        && (FOptions & osResterOuverte) == 0)
        FermerAvec(ResultatSelec::Annule);
    return TQxSkinFormArrondie::event(e);
}

void TQxSelec::keyPressEvent(QKeyEvent* e)
{
    // Typed characters go to the list's search, wherever the focus is in the window.
    const QString texte = e->text();
    if (!FEnFrappe && texte.size() == 1 && texte[0].isPrint() && e->key() != Qt::Key_Return
        && e->key() != Qt::Key_Enter && e->key() != Qt::Key_Escape) {
        FEnFrappe = true;
        QKeyEvent copie(QEvent::KeyPress, e->key(), e->modifiers(), texte);
        QCoreApplication::sendEvent(ListeChoix->Liste(), &copie);
        FEnFrappe = false;
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        FermerAvec(ResultatSelec::Annule);
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && BoutonValider->isEnabled()) {
        Valider();
        return;
    }
    TQxSkinFormArrondie::keyPressEvent(e);
}

bool TQxSelec::eventFilter(QObject* objet, QEvent* e)
{
    if (ListeChoix == nullptr || BoutonNouveau == nullptr)
        return TQxSkinFormArrondie::eventFilter(objet, e);
    if (objet == ZoneClient() && e->type() == QEvent::Resize) {
        const QRect zone = ZoneClient()->rect();
        int32_t haut = 0;
        for (QObject* o : ZoneClient()->children())
            if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && Alignement(w) == TAlign::alTop) {
                w->setGeometry(0, haut, zone.width(), w->height());
                haut += w->isHidden() ? 0 : w->height();
            }
        const int32_t basBoutons = zone.height() - MargeSelec;
        PanelBoutons->setGeometry(MargeSelec, basBoutons - HauteurPanelBoutons, zone.width() - 2 * MargeSelec,
                                  HauteurPanelBoutons);
        ListeChoix->setGeometry(MargeSelec, haut + MargeSelec, zone.width() - 2 * MargeSelec,
                                std::max(basBoutons - HauteurPanelBoutons - MargeSelec - (haut + MargeSelec), 0));
        int32_t x = PanelBoutons->width();
        for (TQxbsSkinButton* b : {BoutonValider, BoutonFermer, BoutonNouveau}) {
            if (b->isHidden())
                continue;
            x -= b->width();
            b->move(x, 0);
        }
        return false;
    }
    if (objet == ListeChoix->Liste()->viewport()
        && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
        && (FOptions & osSansSelection) != 0) {
        Souris(static_cast<QMouseEvent*>(e), e->type() == QEvent::MouseButtonDblClick);
        return false;
    }
    return TQxSkinFormArrondie::eventFilter(objet, e);
}

// ---- The user's choices

void TQxSelec::ChoixDansListe()
{
    if ((FOptions & osSansSelection) != 0)
        return;
    FSelection.clear();
    BoutonValider->setEnabled(false);
    for (int32_t i = 1; i <= ListeChoix->NombreLignesSelectionnees(); ++i) {
        const auto ligne = static_cast<int32_t>(ListeChoix->LigneSelectionnee(i));
        if (ligne >= 1 && ligne <= FNombreLignes) {
            FSelection.push_back(ligne - 1);
            BoutonValider->setEnabled(true);
        }
    }
    TrierSelection(FSelection);
    if (BoutonValider->isEnabled())
        BoutonValider->setFocus();
    else
        setFocus();
    NotifierSelection();
}

void TQxSelec::Souris(QMouseEvent* e, bool doubleClic)
{
    if (FFournisseur == nullptr)
        return;
    const QPoint p = e->position().toPoint();
    const TListCoord cellule = ListeChoix->Liste()->CelluleAuPoint(p.x(), p.y());
    const int32_t r = cellule.Y - ListeChoix->Liste()->FixedRows();
    const int32_t c = cellule.X - ((FOptions & osCoches) != 0 ? 1 : 0);
    if (cellule.Y < 0 || r >= FNombreLignes)
        return;
    const bool choisissable = r >= 0 && FFournisseur->LigneSelectionnable(this, r, c);
    if ((FOptions & osCoches) == 0) {
        // Without checks a provider may take a cell's click for itself (the tick columns of a frame).
        if (r >= 0 && !doubleClic)
            TraiterClicCellule(r, c, ListeChoix->RectangleCellule(cellule.X, cellule.Y));
        return;
    }
    if (doubleClic) {
        if (TraiterClicCellule(r, c, ListeChoix->RectangleCellule(cellule.X, cellule.Y)))
            BasculerCoche(r);
        else if (choisissable && FValidationDoubleClic && FSelection.size() == 1)
            Valider();
        return;
    }
    if (choisissable) {
        FValidationDoubleClic = FSelection.empty();
        BasculerCoche(r);
    }
}

bool TQxSelec::TraiterClicCellule(int32_t ligne, int32_t colonne, const QRect& rect)
{
    if (FFournisseur == nullptr)
        return false;
    bool traite = true;
    switch (FFournisseur->ClicCellule(this, ligne, colonne, rect)) {
    case 0: traite = false; break;
    case 1: Rafraichir(1); break;
    case 2: ListeChoix->Liste()->Invalidate(); break;
    default: break;
    }
    if (traite)
        FValidationDoubleClic = false;
    return traite;
}

uint8_t TQxSelec::EtatCoche(int32_t ligne)
{
    if (ligne < 0)
        return 1;
    if (std::find(FSelection.begin(), FSelection.end(), ligne) != FSelection.end())
        return 1;
    if (std::find(FSelection.begin(), FSelection.end(), -ligne - 1) != FSelection.end())
        return 0;
    return FFournisseur != nullptr ? FFournisseur->EtatLigne(this, ligne) : 0;
}

void TQxSelec::BasculerCoche(int32_t ligne)
{
    if (FFournisseur == nullptr || ligne < 0)
        return;
    const uint8_t p = FFournisseur->EtatLigne(this, ligne);
    uint8_t d = p;
    if (auto it = std::find(FSelection.begin(), FSelection.end(), ligne); it != FSelection.end()) {
        FSelection.erase(it);
        d = 1;
    } else if (auto jt = std::find(FSelection.begin(), FSelection.end(), -ligne - 1); jt != FSelection.end()) {
        FSelection.erase(jt);
        d = 0;
    }
    if (d == p || (p == 2 && d == 1))
        FSelection.push_back(d == 1 ? -ligne - 1 : ligne);
    TrierSelection(FSelection);
    ListeChoix->RedessinerLigne(ligne + ListeChoix->Liste()->FixedRows());
    FFournisseur->SelectionChangee(this, FSelection);
}

bool TQxSelec::EntreeCochee(int32_t& entree)
{
    if (entree >= 0)
        return true;
    entree = -entree - 1;
    return false;
}

// ---- Drawing

void TQxSelec::DessinerCelluleTexte(int32_t colonneListe, int32_t ligneListe, const QRect& rect)
{
    QPainter* canvas = ListeChoix->Liste()->Canvas();
    if (canvas == nullptr)
        return;
    const int32_t r = ligneListe - ListeChoix->Liste()->FixedRows();
    const int32_t c = colonneListe - ((FOptions & osCoches) != 0 ? 1 : 0);
    TCelluleSelec cellule;
    cellule.Format = r < 0 || (FOptions & osCentrer) != 0 ? static_cast<uint16_t>(DT_CENTER | DT_VCENTER | DT_SINGLELINE)
                                                           : static_cast<uint16_t>(DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    bool surligne;
    if ((FOptions & osCoches) != 0)
        surligne = r >= 0
                   && (std::find(FSelection.begin(), FSelection.end(), r) != FSelection.end()
                       || std::find(FSelection.begin(), FSelection.end(), -r - 1) != FSelection.end());
    else
        surligne = r >= 0 && ListeChoix->Liste()->LigneEstSelectionnee(static_cast<uint32_t>(r + 1));
    canvas->save();
    if (surligne && (FOptions & osCoches) != 0) {
        canvas->setBrush(QCouleur(ListeChoix->Liste()->CouleurSelection));
        canvas->setPen(QCouleur(clHighlightText));
    }
    cellule.Police = canvas->font();
    cellule.Pinceau = canvas->brush().color();
    cellule.Rectangle = rect;
    if (r < FNombreLignes)
        TexteCellule(c, r, surligne, cellule);
    canvas->setFont(cellule.Police);
    canvas->setBrush(cellule.Pinceau);
    DessinerTexteCellule(*canvas, cellule.Rectangle, 2, 2, QString::fromStdString(cellule.Texte), cellule.Format);
    DessinerCellule(c, r, surligne, *canvas, rect);
    canvas->restore();
}

void TQxSelec::DessinerCelluleCoche(int32_t ligneListe, const QRect& rect)
{
    QPainter* canvas = ListeChoix->Liste()->Canvas();
    if (canvas == nullptr)
        return;
    const int32_t r = ligneListe - ListeChoix->Liste()->FixedRows();
    const uint8_t etat = r < 0 ? 1 : EtatCoche(r);
    canvas->fillRect(rect, canvas->brush());
    if (DessinerCellule(-1, r, false, *canvas, rect))
        return;
    const QImage* image = etat == 1 ? &FImageCocheVerte : etat == 2 ? &FImageCocheGrise : nullptr;
    if (image != nullptr)
        canvas->drawImage(rect.left() + (rect.width() - image->width()) / 2,
                          rect.top() + (rect.height() - image->height()) / 2, *image);
}

// ---- Defaults of a subclass

void TQxSelec::TexteCellule(int32_t, int32_t, bool, TCelluleSelec& cellule)
{
    cellule.Texte.clear();
}

bool TQxSelec::DessinerCellule(int32_t, int32_t, bool, QPainter&, const QRect&)
{
    return false;
}

int32_t TQxSelec::RechercherTexte(const std::string& texte)
{
    return FFournisseur != nullptr ? FFournisseur->ChercherTexte(this, texte) : -2;
}

void TQxSelec::TexteConseil(int32_t, int32_t, std::string& texte)
{
    texte.clear();
}

// ---- Type-ahead

int32_t TQxSelec::LigneDuTexte(const std::string& texte)
{
    if ((FOptions & osSansRecherche) != 0 || FNombreLignes <= 0 || texte.empty())
        return -1;
    int32_t ligne = RechercherTexte(texte);
    if (ligne == -2)
        ligne = ChercherLigne(texte);
    return ligne >= 0 ? ligne + 1 : -1;
}

int32_t TQxSelec::ChercherLigne(const std::string& texte)
{
    const QString cherche = QString::fromStdString(texte);
    for (int32_t r = std::max(FRechercheDebut, 0); r < FNombreLignes; ++r) {
        TCelluleSelec cellule;
        TexteCellule(FRechercheColonne, r, false, cellule);
        const QString t = QString::fromStdString(cellule.Texte).trimmed();
        if (FRechercheTriee) {
            if (QString::compare(t, cherche, Qt::CaseInsensitive) >= 0)
                return r;
        } else if (t.startsWith(cherche, Qt::CaseInsensitive)) {
            return r;
        }
    }
    return FRechercheTriee ? FNombreLignes - 1 : -1;
}

// ---- TQxSelecAvecHandlers

TQxSelecAvecHandlers::TQxSelecAvecHandlers(QWidget* owner, const QRect& ancrage, TQxbsSkinData* skin,
                                           const QString& caption, TSurTexteCellule surTexte,
                                           TSurDessinerCellule surDessiner, TSurTexteConseil surConseil)
    : TQxSelec(owner, ancrage, skin, caption), FSurTexte(std::move(surTexte)), FSurDessiner(std::move(surDessiner)),
      FSurConseil(std::move(surConseil))
{
}

void TQxSelecAvecHandlers::TexteCellule(int32_t colonne, int32_t ligne, bool surligne, TCelluleSelec& cellule)
{
    if (FSurTexte)
        FSurTexte(this, colonne, ligne, surligne, cellule);
    else
        cellule.Texte.clear();
}

bool TQxSelecAvecHandlers::DessinerCellule(int32_t colonne, int32_t ligne, bool surligne, QPainter& canvas,
                                           const QRect& rect)
{
    return FSurDessiner ? FSurDessiner(this, colonne, ligne, surligne, canvas, rect) : false;
}

void TQxSelecAvecHandlers::TexteConseil(int32_t colonne, int32_t ligne, std::string& texte)
{
    if (FSurConseil)
        FSurConseil(this, colonne, ligne, texte);
    else
        texte.clear();
}
