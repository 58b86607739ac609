/*
 * Turns the binding lists of screen files into callbacks, through one process-wide table of
 * operations keyed by component type name and method name. An operation must be added before a
 * list naming it is read: Read looks it up at once, but leaves finding the target object to a
 * deferred reference.
 */
#include "engine/ui/UiBindings.h"

#include <map>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace tarn {

namespace {

// Built on first use, so registrations made during static initialisation find it ready.
std::map<std::pair<std::string, std::string>, UiBindings::Call>& Table() {
    static std::map<std::pair<std::string, std::string>, UiBindings::Call> table;
    return table;
}

}  // namespace

void UiBindings::Add(const std::string& typeName, const std::string& method, Call call) {
    // A second registration of the same pair replaces the first.
    Table()[{typeName, method}] = std::move(call);
}

const UiBindings::Call* UiBindings::Find(const std::string& typeName, const std::string& method) {
    auto it = Table().find({typeName, method});
    // An empty callable counts as missing, so a non-null result can be called.
    return it == Table().end() || !it->second ? nullptr : &it->second;
}

std::string UiBindings::Read(const nlohmann::json& value, FieldContext& ctx,
                             std::function<void(std::function<void()>)> add) {
    if (!value.is_array()) {
        return "expected a list of {\"object\", \"component\", \"method\"}";
    }
    // Stops at the first bad entry; references deferred for earlier entries stay deferred.
    for (std::size_t i = 0; i < value.size(); ++i) {
        const nlohmann::json& b = value[i];
        std::string where = "binding " + std::to_string(i) + ": ";
        if (!b.is_object() || !b.contains("object") || !b["object"].is_string() ||
            !b.contains("component") || !b["component"].is_string() || !b.contains("method") ||
            !b["method"].is_string()) {
            return where + "expected {\"object\": path, \"component\": type, \"method\": name}";
        }
        std::string component = b["component"].get<std::string>();
        std::string method = b["method"].get<std::string>();
        const Call* call = Find(component, method);
        if (call == nullptr) {
            return where + component + " has no bindable operation '" + method + "'";
        }
        // Copied because it runs later, when the table entry may have been replaced.
        Call run = *call;
        ctx.DeferReference(b["object"].get<std::string>(),
                           [component, run, add](GameObject* target) {
                               if (target == nullptr) {
                                   return false;
                               }
                               // The first component whose type name matches exactly is bound; the
                               // callback holds a plain pointer and must not run after that
                               // component is gone.
                               for (Component* c : target->GetAllComponents()) {
                                   if (c->GetTypeName() == component) {
                                       add([c, run] { run(*c); });
                                       return true;
                                   }
                               }
                               return false;
                           });
    }
    return {};
}

}  // namespace tarn
