#include "lists/ui/FicExtRessource.h"

#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"
#include "framework/translation/Dictionnaire.h"
#include "lists/WinAffFamille.h"
#include "lists/WinExtra.h"
#include "lists/WinTri.h"
#include "model/records/Disciplines.h"
#include "model/records/Familles.h"
#include "model/records/WinAffRessource.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr uint32_t MasqueMarques = MarqueExtraction::ToutesRessources;

QString Texte(const char* cle)
{
    return QString::fromStdString(TraduireCle(cle));
}

std::unique_ptr<TFicheExtractionRessource>& Instance()
{
    static std::unique_ptr<TFicheExtractionRessource> fiche;
    return fiche;
}

uint8_t GenreRessourceDeAffichage(uint8_t genreAffichage)
{
    switch (genreAffichage) {
    case GenreAffichage::Professeurs: return 0;
    case GenreAffichage::Groupes: return 1;
    case GenreAffichage::Classes: return 2;
    default: return 4;
    }
}

void Basculer(std::vector<uint32_t>& triee, uint32_t valeur)
{
    const auto i = std::lower_bound(triee.begin(), triee.end(), valeur);
    if (i != triee.end() && *i == valeur)
        triee.erase(i);
    else
        triee.insert(i, valeur);
}

} // namespace

// The week grid: one column per day, one row per place of the day, each cell in two halves (weeks Q1 on
// the left, Q2 on the right).
class TGrilleExtraction : public QWidget {
public:
    explicit TGrilleExtraction(TFicheExtractionRessource* fiche) : QWidget(fiche), FFiche(fiche)
    {
        setMinimumSize(300, 300);
        setCursor(Qt::CrossCursor);
    }
    QPoint Cellule(const QPoint& p) const
    {
        const int32_t jours = int32_t(std::max<uint32_t>(1, Jours()));
        const int32_t places = int32_t(std::max<uint32_t>(1, FFiche->PlacesParJour()));
        return {std::clamp(p.x() * jours / std::max(1, width()), 0, jours - 1),
                std::clamp(p.y() * places / std::max(1, height()), 0, places - 1)};
    }
    QRect RectangleCellule(int32_t colonne, int32_t rangee) const
    {
        const int32_t jours = int32_t(std::max<uint32_t>(1, Jours()));
        const int32_t places = int32_t(std::max<uint32_t>(1, FFiche->PlacesParJour()));
        const int32_t x0 = colonne * width() / jours, x1 = (colonne + 1) * width() / jours;
        const int32_t y0 = rangee * height() / places, y1 = (rangee + 1) * height() / places;
        return {x0, y0, x1 - x0, y1 - y0};
    }
    uint32_t Jours() const
    {
        const uint32_t n = FFiche->Marques()[0].size();
        return FFiche->PlacesParJour() != 0 ? n / FFiche->PlacesParJour() : 0;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const auto couleur = [](uint32_t c) {
            switch (c & MasqueMarques) {
            case MarqueExtraction::Indisponible: return QColor(Qt::red);
            case MarqueExtraction::Libre: return QColor(Qt::cyan);
            case MarqueExtraction::Occupe: return QColor(0, 0, 0xFF);
            default: return QColor(Qt::gray);
            }
        };
        const uint32_t places = FFiche->PlacesParJour();
        for (uint32_t j = 0; j < Jours(); ++j)
            for (uint32_t r = 0; r < places; ++r) {
                const QRect c = RectangleCellule(int32_t(j), int32_t(r));
                const uint32_t i = r + j * places;
                const QRect gauche(c.left(), c.top(), c.width() / 2, c.height());
                const QRect droite(c.left() + c.width() / 2, c.top(), c.width() - c.width() / 2, c.height());
                p.fillRect(gauche, couleur(FFiche->Marques()[0][i]));
                p.fillRect(droite, couleur(FFiche->Marques()[1][i]));
                p.setPen(QColor(Qt::white));
                p.drawRect(c.adjusted(0, 0, -1, -1));
            }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        const QPoint c = Cellule(e->position().toPoint());
        FFiche->SourisEnfoncee(c.x(), c.y());
        update();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        const QPoint c = Cellule(e->position().toPoint());
        FFiche->SourisDeplacee(c.x(), c.y());
        update();
    }
    void mouseReleaseEvent(QMouseEvent*) override { FFiche->SourisRelachee(); }

private:
    TFicheExtractionRessource* FFiche;
};

TPeintureExtraction& PeintureExtraction()
{
    static TPeintureExtraction peinture;
    return peinture;
}

TFicheExtractionRessource::TFicheExtractionRessource(uint8_t genreAffichage, QWidget* parent)
    : QDialog(parent), FGenreAffichage(genreAffichage), FGenre(GenreRessourceDeAffichage(genreAffichage)),
      FPeintureSauvee(PeintureExtraction())
{
    setModal(true);
    setWindowTitle(Texte("FicExtRessourceTitre"));
    PeintureExtraction() = TPeintureExtraction{};
    TEtatExtraction& etat = EtatExtraction();
    etat.CritereDisciplines = etat.CritereSites = etat.CritereRubriques = false;
    etat.LimiterAuxExtraits = false;

    const TypeInfosBase& infos = InfosBase();
    FPlacesParJour = uint32_t(std::max(1, infos.NombrePlacesParJour));
    FJours = std::max<uint32_t>(1, uint32_t(std::max(0, infos.NombrePlacesParSemaine)) / FPlacesParJour);
    for (auto& rangee : FMarques)
        rangee.assign(size_t(FPlacesParJour) * FJours, 0);
    FInstantane = FMarques;

    // The layout by genre: the families and the disciplines or sites where they apply.
    const uint8_t sorteFamille = FamilleDeGenre(genreAffichage);
    const bool familles = (FGenre == 0 || FGenre == 2) && NombreFamillesDeGenre(sorteFamille) > 0;
    bool parametres = false;
    const char* caption = "FicExtRessourceExtSalles";
    const char* cle = "FicExtRessourceSalles";
    switch (FGenre) {
    case 0:
        caption = "FicExtRessourceExtProfesseurs";
        cle = "FicExtRessourceProfesseurs";
        parametres = NombreDeDisciplines() > 1;
        break;
    case 1:
        caption = "FicExtRessourceExtGroupes";
        cle = "FicExtRessourceGroupes";
        break;
    case 2:
        caption = "FicExtRessourceExtClasses";
        cle = "FicExtRessourceClasses";
        break;
    default: parametres = NombreDeSites() > 1; break;
    }
    setWindowTitle(Texte(caption));

    auto* principal = new QHBoxLayout(this);
    auto* gauche = new QVBoxLayout;
    principal->addLayout(gauche);

    auto* occupation = new QGroupBox(Texte("FicExtRessourceOccupation"), this);
    auto* rangeePinceaux = new QHBoxLayout(occupation);
    const std::pair<uint32_t, const char*> pinceaux[3] = {{MarqueExtraction::Occupe, "FicExtRessourceOccupe"},
                                                          {MarqueExtraction::Libre, "FicExtRessourceLibre"},
                                                          {MarqueExtraction::Indisponible,
                                                           "FicExtRessourceIndisponible"}};
    const QColor couleurs[3] = {QColor(0, 0, 0xFF), QColor(Qt::cyan), QColor(Qt::red)};
    for (int32_t i = 0; i < 3; ++i) {
        auto* bouton = new QToolButton(occupation);
        bouton->setCheckable(true);
        bouton->setAutoRaise(true);
        QPixmap image(16, 16);
        image.fill(couleurs[i]);
        bouton->setIcon(QIcon(image));
        const uint32_t marque = pinceaux[i].first;
        connect(bouton, &QToolButton::clicked, this, [this, marque] { BoutonPinceauClick(marque); });
        auto* etiquette = new QPushButton(Texte(pinceaux[i].second), occupation);
        etiquette->setFlat(true);
        connect(etiquette, &QPushButton::clicked, this, [this, bouton, marque] {
            bouton->setChecked(!bouton->isChecked());
            BoutonPinceauClick(marque);
        });
        rangeePinceaux->addWidget(bouton);
        rangeePinceaux->addWidget(etiquette);
        FPinceaux[i] = bouton;
    }
    gauche->addWidget(occupation);

    FGrille = new TGrilleExtraction(this);
    gauche->addWidget(FGrille, 1);

    auto* periode = new QGroupBox(Texte("FicExtRessourcePeriode"), this);
    auto* rangeePeriodes = new QHBoxLayout(periode);
    const std::pair<uint8_t, const char*> periodes[3] = {
        {2, "FicExtRessourceSAB"}, {0, "FicExtRessourceSA"}, {1, "FicExtRessourceSB"}};
    for (const auto& [tag, cleBouton] : periodes) {
        auto* radio = new QRadioButton(Texte(cleBouton), periode);
        const uint8_t t = tag;
        connect(radio, &QRadioButton::clicked, this, [this, t] { BoutonPeriodeClick(t); });
        rangeePeriodes->addWidget(radio);
        FPeriodes[tag] = radio;
    }
    FPeriodes[2]->setChecked(true);
    gauche->addWidget(periode);

    FCaseLimiter = new QCheckBox(Texte(cle), this);
    connect(FCaseLimiter, &QCheckBox::toggled, this, [](bool coche) { EtatExtraction().LimiterAuxExtraits = coche; });
    gauche->addWidget(FCaseLimiter);

    auto* boutons = new QHBoxLayout;
    const char* clesBoutons[3] = {"FicExtRessourceExtraire", "FicExtRessourceAjouter", "FicExtRessourceEnlever"};
    for (uint8_t mode = 0; mode < 3; ++mode) {
        FBoutons[mode] = new QPushButton(Texte(clesBoutons[mode]), this);
        connect(FBoutons[mode], &QPushButton::clicked, this, [this, mode] { Extraire(mode); });
        boutons->addWidget(FBoutons[mode]);
    }
    auto* annuler = new QPushButton(Texte("FicExtRessourceAnnuler"), this);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    boutons->addWidget(annuler);
    gauche->addLayout(boutons);

    // Disciplines (teachers) or sites (rooms).
    FPanneauParametres = new QGroupBox(Texte(FGenre == 0 ? "FicExtRessourceDisciplines" : "FicExtRessourceSites"), this);
    auto* colonneParametres = new QVBoxLayout(FPanneauParametres);
    auto* etiquette = new QLabel(Texte("FicExtRessourceActiverRecherche") + " " +
                                     Texte(FGenre == 0 ? "FicExtRessourceParDisciplines" : "FicExtRessourceParSites") +
                                     " " + Texte("FicExtRessourceEnLesCochant"),
                                 FPanneauParametres);
    etiquette->setWordWrap(true);
    colonneParametres->addWidget(etiquette);
    FListeParametres = new QListWidget(FPanneauParametres);
    colonneParametres->addWidget(FListeParametres);
    connect(FListeParametres, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ParametreClick(FListeParametres->row(item)); });
    if (parametres && FGenre == 0) {
        void* d = cadre::Handle(TableDiscipline);
        XiPositionGuard garde(d);
        for (uint32_t n : cadre::NumerosDansIndex(d, 3)) {
            if (!XiLireArticle(d, n))
                continue;
            FParametres.push_back(n);
            const std::string nom = NomDisciplineCourante();
            FListeParametres->addItem(nom.empty() ? Texte("FicExtRessourceAucune") : QString::fromStdString(nom));
        }
    } else if (parametres) {
        ParcourirSites(
            3,
            [](void* donnees) -> bool {
                auto* fiche = static_cast<TFicheExtractionRessource*>(donnees);
                fiche->ListeParametres()->addItem(QString::fromStdString(NomDuSiteCourant()));
                return false;
            },
            this);
        void* s = HandleSites();
        for (uint32_t n : cadre::NumerosDansIndex(s, 3))
            FParametres.push_back(n);
    }
    FPanneauParametres->setVisible(parametres);
    principal->addWidget(FPanneauParametres);

    // The families and their rubrics.
    FPanneauFamilles = new QGroupBox(Texte("FicExtRessourceFamilles"), this);
    auto* colonneFamilles = new QVBoxLayout(FPanneauFamilles);
    colonneFamilles->addWidget(new QLabel(Texte("FicExtRessourceChoixFamille"), FPanneauFamilles));
    FComboFamilles = new QComboBox(FPanneauFamilles);
    colonneFamilles->addWidget(FComboFamilles);
    colonneFamilles->addWidget(new QLabel(Texte("FicExtRessourceChoixRubriques"), FPanneauFamilles));
    FListeRubriques = new QListWidget(FPanneauFamilles);
    colonneFamilles->addWidget(FListeRubriques);
    if (familles)
        ParcourirFamillesDeGenre(sorteFamille, [this] {
            FFamilles.push_back(FamilleCourante());
            FComboFamilles->addItem(QString::fromStdString(NomFamilleCourante()));
            return false;
        });
    FComboFamilles->setCurrentIndex(-1);
    connect(FComboFamilles, &QComboBox::currentIndexChanged, this, [this](int entree) { FamilleChoisie(entree); });
    connect(FListeRubriques, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { RubriqueClick(FListeRubriques->row(item)); });
    FPanneauFamilles->setVisible(familles);
    principal->addWidget(FPanneauFamilles);

    // 765 with both panels, 593 with one, 420 without.
    const int32_t largeur = familles && parametres ? 765 : (familles || parametres ? 593 : 420);
    setFixedWidth(largeur);
    resize(largeur, 560);

    FPinceaux[1]->setChecked(true);
    BoutonPinceauClick(MarqueExtraction::Libre);
}

TFicheExtractionRessource::~TFicheExtractionRessource()
{
    PeintureExtraction() = FPeintureSauvee;
}

QToolButton* TFicheExtractionRessource::BoutonPinceau(uint32_t marque) const
{
    return FPinceaux[marque == MarqueExtraction::Occupe ? 0 : marque == MarqueExtraction::Libre ? 1 : 2];
}

QRadioButton* TFicheExtractionRessource::BoutonPeriode(uint8_t periode) const
{
    return FPeriodes[std::min<uint8_t>(periode, 2)];
}

void TFicheExtractionRessource::BoutonPeriodeClick(uint8_t periode)
{
    PeintureExtraction().Periode = periode;
    FPeriodes[std::min<uint8_t>(periode, 2)]->setChecked(true);
}

void TFicheExtractionRessource::BoutonPinceauClick(uint32_t marque)
{
    QToolButton* bouton = BoutonPinceau(marque);
    if (bouton->isChecked()) {
        PeintureExtraction().Pinceau = marque;
        for (QToolButton* autre : FPinceaux)
            if (autre != bouton)
                autre->setChecked(false);
        FGrille->setCursor(marque == MarqueExtraction::Indisponible ? Qt::ForbiddenCursor : Qt::CrossCursor);
    } else {
        for (auto& rangee : FMarques)
            std::fill(rangee.begin(), rangee.end(), 0);
        FGrille->update();
    }
}

void TFicheExtractionRessource::Peindre(std::vector<uint32_t>& rangee, uint32_t index, uint32_t pinceau)
{
    if (pinceau == 0 || index >= rangee.size())
        return;
    uint32_t& c = rangee[index];
    c = FEffacer ? (c & ~pinceau) : (pinceau | (c & CaseAnnuelle::Valeur));
}

void TFicheExtractionRessource::SourisEnfoncee(int32_t colonne, int32_t rangee)
{
    FDepart = FDernier = QRect(colonne, rangee, 1, 1);
    FGlisse = FPremierMouvement = true;
    const uint32_t pinceau = PeintureExtraction().Pinceau;
    FPinceauA = FPinceauB = pinceau;
    FEffacer = false;
    const uint32_t i = uint32_t(rangee) + uint32_t(colonne) * FPlacesParJour;
    const auto tient = [&](int32_t moitie) {
        return i < FMarques[size_t(moitie)].size() && (FMarques[size_t(moitie)][i] & MasqueMarques) == pinceau;
    };
    switch (PeintureExtraction().Periode) {
    case 0:
        FPinceauB = 0;
        FEffacer = tient(0);
        break;
    case 1:
        FPinceauA = 0;
        FEffacer = tient(1);
        break;
    default: FEffacer = tient(0) && tient(1); break;
    }
    FInstantane = FMarques;
    SourisDeplacee(colonne, rangee);
}

void TFicheExtractionRessource::SourisDeplacee(int32_t colonne, int32_t rangee)
{
    if (!FGlisse)
        return;
    if (!FPremierMouvement && FDernier == QRect(colonne, rangee, 1, 1))
        return;
    FPremierMouvement = false;
    FDernier = QRect(colonne, rangee, 1, 1);
    FMarques = FInstantane;
    const int32_t c0 = std::min(FDepart.left(), colonne), c1 = std::max(FDepart.left(), colonne);
    const int32_t r0 = std::min(FDepart.top(), rangee), r1 = std::max(FDepart.top(), rangee);
    for (int32_t c = c0; c <= c1; ++c)
        for (int32_t r = r0; r <= r1; ++r) {
            const uint32_t i = uint32_t(r) + uint32_t(c) * FPlacesParJour;
            Peindre(FMarques[0], i, FPinceauA);
            Peindre(FMarques[1], i, FPinceauB);
        }
    FGrille->update();
}

void TFicheExtractionRessource::SourisRelachee()
{
    FGlisse = false;
}

void TFicheExtractionRessource::MarquerLigne(QListWidgetItem* item, bool choisi)
{
    if (item == nullptr)
        return;
    QPixmap coche(12, 12);
    coche.fill(choisi ? QColor(0, 160, 0) : QColor(Qt::transparent));
    item->setIcon(QIcon(coche));
    item->setData(Qt::UserRole, choisi);
}

void TFicheExtractionRessource::ParametreClick(int32_t ligne)
{
    if (ligne < 0 || size_t(ligne) >= FParametres.size())
        return;
    Basculer(FParametresChoisis, FParametres[size_t(ligne)]);
    MarquerLigne(FListeParametres->item(ligne), std::binary_search(FParametresChoisis.begin(), FParametresChoisis.end(),
                                                                   FParametres[size_t(ligne)]));
}

void TFicheExtractionRessource::FamilleChoisie(int32_t entree)
{
    if (entree < 0 || size_t(entree) >= FFamilles.size())
        return;
    FFamille = FFamilles[size_t(entree)];
    FRubriquesChoisies.clear();
    FRubriques.clear();
    FListeRubriques->clear();
    ParcourirSousFamillesDeFamille(FFamille, [this] {
        FRubriques.push_back(SousFamilleCourante());
        FListeRubriques->addItem(QString::fromStdString(NomSousFamilleCourante()));
        return false;
    });
}

void TFicheExtractionRessource::RubriqueClick(int32_t ligne)
{
    if (ligne < 0 || size_t(ligne) >= FRubriques.size())
        return;
    Basculer(FRubriquesChoisies, FRubriques[size_t(ligne)]);
    MarquerLigne(FListeRubriques->item(ligne), std::binary_search(FRubriquesChoisies.begin(),
                                                                  FRubriquesChoisies.end(), FRubriques[size_t(ligne)]));
}

void TFicheExtractionRessource::Extraire(uint8_t mode)
{
    for (QPushButton* b : FBoutons)
        b->setEnabled(false);
    TEtatExtraction& e = EtatExtraction();
    e.Mode = mode;
    e.CritereRubriques = (FGenre == 0 || FGenre == 2) && !FRubriquesChoisies.empty();
    e.FamilleRubriques = FFamille;
    e.Rubriques = FRubriquesChoisies;
    e.CritereDisciplines = FGenre == 0 && !FParametresChoisis.empty();
    e.CritereSites = FGenre == 4 && !FParametresChoisis.empty();
    e.Disciplines = FGenre == 0 ? FParametresChoisis : std::vector<uint32_t>{};
    e.Sites = FGenre == 4 ? FParametresChoisis : std::vector<uint32_t>{};
    e.GrilleQ1 = FMarques[0];
    e.GrilleQ2 = FMarques[1];
    const uint8_t genre = FGenre;
    ExecuterSousPatience(TraduireCle("FicExtRessourceExtractionEnCours"), [genre] { AppliquerExtractionRessources(genre); });
    // The window's marks belong to it alone.
    e.GrilleQ1.clear();
    e.GrilleQ2.clear();
    accept();
    if (const auto& a = CrochetsDuTriListes().ActualiserListe)
        a(FGenreAffichage);
    if (!cadre::ModeConsultation())
        MarquerBaseModifiee();
}

TFicheExtractionRessource* FicheExtractionRessource()
{
    return Instance().get();
}

void DefinirExtractionRessources()
{
    TSelectionRessources* s = CrochetsDeAffRessource().Selection;
    const uint8_t genre = s != nullptr ? s->GenreCourant() : 0;
    if (genre != GenreAffichage::Professeurs && genre != GenreAffichage::Groupes && genre != GenreAffichage::Classes &&
        genre != GenreAffichage::Salles)
        return;
    Instance().reset();
    Instance() = std::make_unique<TFicheExtractionRessource>(genre);
    Instance()->exec();
    Instance().reset();
}

void InscrireFenetreExtractionRessources(std::function<void()>& definirExtraction)
{
    VOK_UNITE_INSCRITE();
    definirExtraction = DefinirExtractionRessources;
}
