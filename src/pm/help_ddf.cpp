// Dynamic data formatting: the definition lists an application builds for
// a panel's :ddf block.
//
// The buffer size given to DdfInitialize is taken as a hint only: the list
// grows as items are added, so a size that is too small (an item count
// times the text lengths leaves no room for formatting) loses nothing.
#include "pm/help_instance.h"

HDDF DdfInitialize(HWND helpInstance, ULONG bufferSize, ULONG increment) {
    (void)bufferSize;
    (void)increment;
    HelpInstance* instance = helpInstanceFromHandle(helpInstance);
    if (instance == nullptr) return nullptr;
    auto ddf = std::make_unique<PmDdf>();
    ddf->instance = helpInstance;
    instance->ddfs.push_back(std::move(ddf));
    return instance->ddfs.back().get();
}

BOOL DdfBeginList(HDDF ddf, ULONG termWidth, ULONG borderType, ULONG spacing) {
    PmDdf* d = helpDdfFromHandle(ddf);
    if (d == nullptr || d->data.listOpen) return FALSE;
    if (borderType != HMBT_NONE && borderType != HMBT_ALL && borderType != HMBT_FIT) return FALSE;
    if (spacing != HMLS_SINGLELINE && spacing != HMLS_DOUBLELINE) return FALSE;
    // A term column wider than any window is an error of the caller.
    if (termWidth > 250) return FALSE;
    DdfListData list;
    list.termWidth = static_cast<int>(termWidth);
    list.doubleSpaced = spacing == HMLS_DOUBLELINE;
    d->data.lists.push_back(std::move(list));
    d->data.listOpen = true;
    return TRUE;
}

BOOL DdfListItem(HDDF ddf, PCSZ term, PCSZ description) {
    PmDdf* d = helpDdfFromHandle(ddf);
    if (d == nullptr || !d->data.listOpen) return FALSE;
    d->data.lists.back().items.push_back(
        {term != nullptr ? term : "", description != nullptr ? description : ""});
    return TRUE;
}

BOOL DdfEndList(HDDF ddf) {
    PmDdf* d = helpDdfFromHandle(ddf);
    if (d == nullptr || !d->data.listOpen) return FALSE;
    d->data.listOpen = false;
    return TRUE;
}
