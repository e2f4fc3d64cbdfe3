#include "framework/containers/ArticleModelHooks.h"

namespace {
ArticleModelHooks Crochets;
}

void SetArticleModelHooks(const ArticleModelHooks& hooks)
{
    Crochets = hooks;
}

const ArticleModelHooks& GetArticleModelHooks()
{
    return Crochets;
}
