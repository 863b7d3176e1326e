// The resource tables programs register, found by module handle: templates,
// menus, strings, help tables and icons.
#include "pm/pm_resources.h"

#include <QFile>
#include <map>
#include <memory>

#include "pm/pm_application.h"
#include "pm/pm_presentation.h"
#include "pm/pm_text.h"

namespace {

std::map<HMODULE, const PmResourceModule*>& modules() {
    static std::map<HMODULE, const PmResourceModule*> registered;
    return registered;
}

// The first item of `items` whose id is `id`, or nullptr.
template <typename T>
const T* findById(View<const T> items, ULONG id) {
    for (const T& item : items) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

template <typename T>
const T* findById(View<const T* const> items, ULONG id) {
    for (const T* item : items) {
        if (item->id == id) return item;
    }
    return nullptr;
}

}  // namespace

void pmRegisterResources(HMODULE module, const PmResourceModule* resources) {
    if (resources != nullptr)
        modules()[module] = resources;
    else
        modules().erase(module);
}

const PmResourceModule* pmResources(HMODULE module) {
    auto it = modules().find(module);
    return it == modules().end() ? nullptr : it->second;
}

const DialogTemplate* pmFindDialog(HMODULE module, ULONG id) {
    const PmResourceModule* m = pmResources(module);
    return m != nullptr ? findById(m->dialogs, id) : nullptr;
}

const MenuTemplate* pmFindMenu(HMODULE module, ULONG id) {
    const PmResourceModule* m = pmResources(module);
    return m != nullptr ? findById(m->menus, id) : nullptr;
}

PCSZ pmFindString(HMODULE module, ULONG id) {
    const PmResourceModule* m = pmResources(module);
    const StringTableEntry* s = m != nullptr ? findById(m->strings, id) : nullptr;
    return s != nullptr ? s->text : nullptr;
}

View<const HelpTableEntry> pmFindHelpTable(HMODULE module, ULONG id) {
    const PmResourceModule* m = pmResources(module);
    const HelpTable* t = m != nullptr ? findById(m->helpTables, id) : nullptr;
    return t != nullptr ? t->entries : View<const HelpTableEntry>();
}

View<const HelpSubtableItem> pmFindHelpSubtable(HMODULE module, ULONG id) {
    const PmResourceModule* m = pmResources(module);
    const HelpSubtable* t = m != nullptr ? findById(m->helpSubtables, id) : nullptr;
    return t != nullptr ? t->items : View<const HelpSubtableItem>();
}

HPOINTER WinLoadPointer(HWND, HMODULE module, ULONG id) {
    pmEnsureApplication();
    const PmResourceModule* m = pmResources(module);
    if (m == nullptr || m->iconDirectory == nullptr) return nullptr;
    const QString path =
        QStringLiteral("%1/%2.svg").arg(QString::fromUtf8(m->iconDirectory)).arg(id);
    // Icons stay loaded until the process ends, as the program expects.
    static std::map<QString, std::unique_ptr<PmPointer>> loaded;
    if (auto it = loaded.find(path); it != loaded.end()) return it->second.get();
    if (!QFile::exists(path)) return nullptr;
    auto pointer = std::make_unique<PmPointer>();
    pointer->id = id;
    pointer->icon = QIcon(path);
    return loaded.emplace(path, std::move(pointer)).first->second.get();
}

LONG WinLoadString(HAB, HMODULE module, ULONG id, LONG bufferSize, PSZ buffer) {
    PCSZ text = pmFindString(module, id);
    return pmCopyText(text != nullptr ? text : "", bufferSize, buffer);
}
