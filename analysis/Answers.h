#pragma once

#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

// Values by the name of the question they belong to, each of that question's own type: what a
// question is asked with (Request::asked), what it found (Findings::answers), and its option's
// value on the tool's command line. The analysis carries them without knowing their types.
//
//   Set("harden", 3), then Get<int>("harden")  -> 3
//   Find<int>("importance") where never set    -> nullptr
//   Get<bool>("harden") where an int was set   -> std::logic_error "answer 'harden' is of
//                                                 another type"
class Answers {
  public:
    template <class T>
    void Set(std::string_view name, T value) {
        values_[std::string(name)] = std::move(value);
    }
    // The value, made as T{} where there is none yet: a place an option can write to, which
    // stays put while other names are set.
    template <class T>
    T& Make(std::string_view name) {
        auto at = values_.find(name);
        if (at == values_.end()) at = values_.emplace(std::string(name), T{}).first;
        return Cast<T>(name, at->second);
    }
    template <class T>
    const T* Find(std::string_view name) const {
        const auto at = values_.find(name);
        if (at == values_.end()) return nullptr;
        return &Cast<const T>(name, at->second);
    }
    template <class T>
    T* Find(std::string_view name) {
        const auto at = values_.find(name);
        if (at == values_.end()) return nullptr;
        return &Cast<T>(name, at->second);
    }
    template <class T>
    const T& Get(std::string_view name) const {
        if (const T* value = Find<T>(name)) return *value;
        throw std::logic_error("no answer '" + std::string(name) + "'");
    }
    bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }

  private:
    template <class T, class Any>
    static T& Cast(std::string_view name, Any& value) {
        if (auto* typed = std::any_cast<std::remove_const_t<T>>(&value)) return *typed;
        throw std::logic_error("answer '" + std::string(name) + "' is of another type");
    }

    std::map<std::string, std::any, std::less<>> values_;
};
