#include "app/core/language_state.h"

#include <algorithm>
#include <utility>

#include "app/core/language.h"

namespace velmora {
namespace {

bool contains(const std::vector<std::string>& codes, std::string_view code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

LanguageState::LanguageState(std::string_view systemLanguage, StorageBackend* storage,
                             LanguageTables& tables, FetchLanguageTexts fetch)
    : systemLanguage_(systemLanguage),
      storage_(storage),
      tables_(tables),
      fetch_(std::move(fetch)),
      context_(LanguageContext{makeTranslator(systemLanguage, tables), "",
                               std::string(SYSTEM_LANGUAGE),
                               [this](std::string_view preference) { setLang(preference); }}) {
  context_.update([](LanguageContext& context) { context.lang = context.t.language(); });
}

void LanguageState::loadSavedPreference() {
  const std::optional<std::string> saved =
      storage_ ? storage_->getItem(LANGUAGE_STORAGE_KEY).value : std::nullopt;
  applyPreference(saved && isLanguageChoice(*saved) ? std::string_view(*saved) : SYSTEM_LANGUAGE);
}

void LanguageState::setLang(std::string_view preference) {
  if (!isLanguageChoice(preference)) return;
  applyPreference(preference);
  if (storage_) storage_->setItem(LANGUAGE_STORAGE_KEY, preference);
}

void LanguageState::textsArrived(std::string_view code, std::string texts) {
  awaited_.erase(std::remove(awaited_.begin(), awaited_.end(), code), awaited_.end());
  if (!tables_.addDelivered(code, std::move(texts)) && !tables_.find(code)) {
    refused_.emplace_back(code);
  }
  if (waiting_) applyPreference(std::string(*waiting_));
}

bool LanguageState::awaitingTexts(std::string_view code) {
  if (!fetch_ || tables_.find(code) || contains(refused_, code)) return false;
  const std::string_view address = tables_.deliveredAddress(code);
  if (address.empty()) return false;
  if (!contains(awaited_, code)) {
    awaited_.emplace_back(code);
    fetch_(code, address);
  }
  return true;
}

void LanguageState::applyPreference(std::string_view preference) {
  const std::string_view effective =
      preference == SYSTEM_LANGUAGE ? std::string_view(systemLanguage_) : preference;
  if (awaitingTexts(effective)) {
    waiting_ = std::string(preference);
    return;
  }
  waiting_.reset();
  context_.update([this, preference, effective](LanguageContext& context) {
    context.langPref = std::string(preference);
    // The translator is rebuilt only when the effective language changes.
    if (context.t.language() != effective) context.t = makeTranslator(effective, tables_);
    context.lang = context.t.language();
  });
}

}  // namespace velmora
