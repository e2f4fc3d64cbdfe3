#pragma once

// The check boxes of the study-hall windows bound to one record of the base (a board regime, an exit
// regime), and their list: the most populated shown on a panel in label order, and every record in a pop-up
// choice.

#include "controls/buttons/QxSkinCheckBox.h"

#include <QtCore/QPointer>
#include <QtCore/QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCustomDomaine;

class TCheckBoxArticle : public TQxSkinCheckBox {
    Q_OBJECT

public:
    explicit TCheckBoxArticle(uint32_t article = 0, QWidget* parent = nullptr);

    uint32_t Article() const { return FArticle; }
    void SetArticle(uint32_t article) { FArticle = article; }
    // The state the pop-up choice shows before it is validated.
    bool EnAttente = false;

    // The weight that orders the panel (largest first): the record's number here.
    virtual uint32_t Poids() const { return FArticle; }
    virtual std::string LibelleArticle() const { return {}; }
    // The key of the label order: empty for the placeholder, which comes first.
    virtual std::string CleTri() const { return {}; }
    // Equal keys keep the order of the record's table.
    virtual int32_t RangTri() const { return FRang; }

    // Counted once by the list's maker: the students of the record, and its rank in its table.
    void FixerComptes(uint32_t effectif, int32_t rang)
    {
        FEffectif = effectif;
        FRang = rang;
    }

protected:
    uint32_t FEffectif = 0;
    int32_t FRang = 0;

private:
    uint32_t FArticle;
};

class TCheckBoxRegime : public TCheckBoxArticle {
    Q_OBJECT

public:
    using TCheckBoxArticle::TCheckBoxArticle;
    uint32_t Poids() const override;
    std::string LibelleArticle() const override;
    std::string CleTri() const override;
};

class TCheckBoxRegimeSortie : public TCheckBoxArticle {
    Q_OBJECT

public:
    using TCheckBoxArticle::TCheckBoxArticle;
    uint32_t Poids() const override;
    std::string LibelleArticle() const override;
    std::string CleTri() const override;
};

// The boxes, owned.
class TListeCheckBoxArticles {
public:
    TListeCheckBoxArticles() = default;
    ~TListeCheckBoxArticles();
    TListeCheckBoxArticles(const TListeCheckBoxArticles&) = delete;
    TListeCheckBoxArticles& operator=(const TListeCheckBoxArticles&) = delete;

    void Ajouter(TCheckBoxArticle* boite);
    size_t Nombre() const { return FBoites.size(); }
    TCheckBoxArticle* Boite(size_t i) const { return FBoites[i]; }
    const std::vector<TCheckBoxArticle*>& Boites() const { return FBoites; }

    void TrierParEffectif();
    void TrierParLibelle();
    // The N most populated boxes shown on the panel (captions set), the others hidden; the callback places
    // each shown box at its position (0, 1, ...) in label order.
    using TPlacement = std::function<void(TCheckBoxArticle* boite, int32_t position)>;
    void Disposer(QWidget* panel, int32_t nombre, const TPlacement& placer);
    std::vector<uint32_t> ArticlesCoches() const;
    void CocherArticles(const std::vector<uint32_t>& articles);
    int32_t NombreCoches() const;
    // Every box in a pop-up under the rectangle (screen coordinates); true when the user validated.
    bool ChoisirArticles(const QRect& rectangle, const QString& titre, int32_t largeur);

private:
    std::vector<TCheckBoxArticle*> FBoites;
    std::vector<QPointer<TCheckBoxArticle>> FGardes;
};

// One box per regime, respectively exit regime, of the base.
void CreerCheckBoxRegimes(TListeCheckBoxArticles& liste);
void CreerCheckBoxRegimesSortie(TListeCheckBoxArticles& liste);

// The week a study-hall display shows on its first visit: today's when today lies in the school year, week 1
// before it, the week of its last day after it.
int32_t SemaineInitialePermanence();
// The week chooser of a study-hall display: one week of the school year at a time, each cell with its week
// number, the months under the cells and the date of a week's first day as its hint.
void ConfigurerChoixSemainePermanence(TCustomDomaine& choix);
// The open days of the week, by their rank in the calendar week.
std::vector<int32_t> JoursOuvertsPermanence();
// The open day of that rank (from 0) in a week is a public holiday.
bool JourFeriePermanence(int32_t semaine, int32_t jour);
// The title of that day's column: the day's name and "dd/mm", or the text of the holiday key.
std::string TitreJourPermanence(int32_t semaine, int32_t jour, const char* cleFerie);
