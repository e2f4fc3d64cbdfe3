/*
 * Exercises event subscription: lists of event ids, their merging inside a publisher, and the walk
 * that delivers a notification. Ecouteur instances append to one shared journal, so its order
 * shows who was called, when, and where a walk stopped. The tests subscribe from the publisher's
 * side or the subscriber's, notify, then compare the journal. The last ones change subscriptions
 * or free objects midway, when each side has to drop its link to the other.
 */
#include <gtest/gtest.h>

#include "framework/base/ObjetEvent.h"

namespace {

// Records what it hears in a shared journal; answers false for the event it is told to stop at.
struct Ecouteur : TObjetAbonne {
    // The default of 0 matches none of the ids notified here, so such a listener lets the walk go
    // on.
    Ecouteur(std::vector<std::pair<const Ecouteur*, TypeEventId>>* journal, TypeEventId arret = 0)
        : Journal(journal), Arret(arret)
    {
    }
    bool Recevoir(TObject*, TypeEventId id, TObject*) override
    {
        Journal->emplace_back(this, id);
        // Runs after the entry is recorded, so it can read that entry with back(), and whatever it
        // triggers lands later in the journal.
        if (Pendant)
            Pendant();
        return id != Arret;
    }
    std::vector<std::pair<const Ecouteur*, TypeEventId>>* Journal;
    TypeEventId Arret;
    std::function<void()> Pendant;
};

std::vector<TypeEventId> Liste(const TObjetAbonnant& p, TObject* abonne)
{
    // Abonnes() is null as long as nothing has subscribed; that reads here as an empty list.
    return p.Abonnes() ? p.Abonnes()->Valeur(abonne).Elements() : std::vector<TypeEventId>{};
}

} // namespace

TEST(ListeEventId, SetOperations)
{
    TypeListeEventId a{3, 5};
    TypeListeEventId b{5, 3};
    TypeListeEventId c{3, 5, 7};
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
    EXPECT_TRUE(a.EstStrictementInclusDans(c));
    EXPECT_FALSE(a.EstStrictementInclusDans(b));
    EXPECT_EQ(a.Union(TypeListeEventId{7, 5, 9}).Elements(), (std::vector<TypeEventId>{3, 5, 7, 9}));
    // -1 means all events only when it stands alone in the list.
    EXPECT_FALSE(TypeListeEventId({3, -1}) == TousLesEvenements);
    const TypeEventId premier = TObjetAbonnant::NouvelEvenement();
    EXPECT_GT(premier, 0);
    EXPECT_EQ(TObjetAbonnant::NouvelEvenement(), premier + 1);
}

TEST(ObjetAbonnant, SubscriptionsMerge)
{
    TObjetAbonnant p;
    TObject s;
    p.Abonner(&s, {3, 5});
    p.Abonner(&s, {5, 7});
    EXPECT_EQ(Liste(p, &s), (std::vector<TypeEventId>{3, 5, 7}));
    // An empty list added to existing ids changes nothing: 3, 5, 7 stay.
    p.Abonner(&s, {});
    EXPECT_EQ(Liste(p, &s), (std::vector<TypeEventId>{3, 5, 7}));

    // All events, then one: that one alone; all events, then none: removed.
    p.Abonner(&s, {-1});
    EXPECT_EQ(Liste(p, &s), (std::vector<TypeEventId>{3, 5, 7, -1}));
    p.Desabonner(&s);
    EXPECT_FALSE(p.Abonnes()->ContientCle(&s));
    p.Abonner(&s, {-1});
    p.Abonner(&s, {4});
    EXPECT_EQ(Liste(p, &s), (std::vector<TypeEventId>{4}));
    p.Desabonner(&s);
    p.Abonner(&s, {-1});
    p.Abonner(&s, {});
    EXPECT_FALSE(p.Abonnes()->ContientCle(&s));

    TObjetAbonnant jamais;
    jamais.Desabonner(&s);
    jamais.Notifier(1, nullptr);
    EXPECT_EQ(jamais.Abonnes(), nullptr);
}

TEST(ObjetAbonnant, NotifiesInterestedSubscribersInOrder)
{
    std::vector<std::pair<const Ecouteur*, TypeEventId>> journal;
    TObjetAbonnant p;
    Ecouteur e[4] = {Ecouteur(&journal), Ecouteur(&journal, 3), Ecouteur(&journal), Ecouteur(&journal)};
    e[0].Abonner(&p, {3});
    e[1].Abonner(&p, {-1});
    e[2].Abonner(&p, {3});
    e[2].Abonner(&p, {-1}); // 3, -1: not all events
    e[3].Abonner(&p, {4});

    p.Notifier(4, nullptr);
    EXPECT_EQ(journal, (std::vector<std::pair<const Ecouteur*, TypeEventId>>{{&e[1], 4}, {&e[3], 4}}));

    // e[1] answers false to 3: the walk stops there, for this notification only.
    journal.clear();
    p.Notifier(3, nullptr);
    EXPECT_EQ(journal, (std::vector<std::pair<const Ecouteur*, TypeEventId>>{{&e[0], 3}, {&e[1], 3}}));
    journal.clear();
    p.Notifier(4, nullptr);
    EXPECT_EQ(journal.size(), 2u);

    for (auto& x : e)
        x.Desabonner(&p);
}

TEST(ObjetAbonnant, ReceiverMayChangeSubscriptionsAndNotifyAgain)
{
    std::vector<std::pair<const Ecouteur*, TypeEventId>> journal;
    TObjetAbonnant p;
    Ecouteur e[3] = {Ecouteur(&journal), Ecouteur(&journal), Ecouteur(&journal)};
    for (auto& x : e)
        x.Abonner(&p, {1, 2});
    e[0].Pendant = [&] {
        if (journal.back().second == 1) {
            e[1].Desabonner(&p);
            p.Notifier(2, nullptr);
        }
    };
    p.Notifier(1, nullptr);
    // e[0] records 1, then withdraws e[1] and notifies 2. That inner walk reaches e[0], whose
    // callback does nothing for 2, and e[2]. Only then does the outer walk resume: it skips e[1],
    // withdrawn since it began, and gives 1 to e[2], which is why 2 comes before 1 for that
    // listener.
    EXPECT_EQ(journal, (std::vector<std::pair<const Ecouteur*, TypeEventId>>{{&e[0], 1}, {&e[0], 2}, {&e[2], 2}, {&e[2], 1}}));
    for (auto& x : e)
        x.Desabonner(&p);
}

TEST(ObjetAbonnant, FreedSubscribersAreWithdrawnAndFreedPublishersForgotten)
{
    std::vector<std::pair<const Ecouteur*, TypeEventId>> journal;
    TObjetAbonnant p;
    Ecouteur reste(&journal);
    reste.Abonner(&p, {1});
    {
        Ecouteur parti(&journal);
        parti.Abonner(&p, {1});
        // Subscribed through the publisher's own entry as well.
        TObjetAbonnant q;
        // q is declared after parti and so is destroyed first, while its subscriber still lives;
        // parti goes next and has to leave p by itself.
        q.Abonner(&parti, {1});
    }
    // The sanitizer tells if the freed subscriber is reached.
    p.Notifier(1, nullptr);
    EXPECT_EQ(journal, (std::vector<std::pair<const Ecouteur*, TypeEventId>>{{&reste, 1}}));
    EXPECT_TRUE(Liste(p, &reste) == std::vector<TypeEventId>{1});

    // A publisher freed first is not reached by its subscriber's withdrawal.
    auto* ephemere = new TObjetAbonnant();
    reste.Abonner(ephemere, {2});
    delete ephemere;
    reste.Desabonner(&p);
}
