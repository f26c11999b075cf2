/*
 * Keeps a message as patterns and values until Worded turns it into text with a given Wording.
 * Each value is worded first, then put into its sentence's pattern; a clause goes back through
 * Worded, so nested messages recurse with the same wording. Sentences hold the pattern pointer,
 * not a copy, so the pattern's text must outlive the message.
 */
#include "core/text/message.h"

namespace pelldrake {

namespace {

// pattern with %1 to %9 replaced by values; a % before anything else stays as it is.
std::string Filled(const std::string& pattern, const std::vector<std::string>& values) {
    // One pass over the pattern: inserted text is not scanned again, so a value containing "%1"
    // comes out as it stands.
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A number beyond the values stays as written: with two values, "%3" remains "%3".
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < values.size()) {
            text += values[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string WordedValue(const MessageValue& value, const Wording& wording) {
    if (!value.clause.empty()) {
        return Worded(value.clause.front(), wording);
    }
    if (!value.isList) {
        return value.items.empty() ? std::string() : value.items.front();
    }
    std::vector<std::string> items = value.items;
    // The count joins as the last item, so a and b with 3 more give "a, b and 3 more".
    if (value.more > 0) {
        items.push_back(Filled(wording.Pattern(TRANSLATABLE("Message", "%1 more")),
                               {std::to_string(value.more)}));
    }
    if (items.empty()) {
        return std::string();
    }
    // Built from the back: for a, b, c first "b and c", then "a, b and c".
    std::string text = items.back();
    if (items.size() > 1) {
        text = Filled(wording.Pattern(TRANSLATABLE("Message", "%1 and %2")),
                      {items[items.size() - 2], text});
        // The test decrements i before the body uses it, so the unsigned index stops after 0, and
        // two items skip the loop.
        for (std::size_t i = items.size() - 2; i-- > 0;) {
            text = Filled(wording.Pattern(TRANSLATABLE("Message", "%1, %2")), {items[i], text});
        }
    }
    return text;
}

}  // namespace

MessageValue::MessageValue(const Message& clause) : clause{clause} {}

MessageValue MessageValue::List(std::vector<std::string> items, std::size_t more) {
    MessageValue value{std::string()};
    // Replaces the one empty text the constructor put there, so an empty list really has no items.
    value.items = std::move(items);
    value.more = more;
    value.isList = true;
    return value;
}

Message::Message(const char* pattern, std::vector<MessageValue> values) {
    Then(pattern, std::move(values));
}

Message& Message::Then(const char* pattern, std::vector<MessageValue> values) {
    sentences_.push_back({pattern, std::move(values)});
    return *this;
}

Message& Message::Then(const Message& more) {
    sentences_.insert(sentences_.end(), more.sentences_.begin(), more.sentences_.end());
    return *this;
}

std::string Wording::Pattern(const char* englishPattern) const {
    return englishPattern;
}

const Wording& EnglishWording() {
    static const Wording english;
    return english;
}

std::string Worded(const char* pattern, const std::vector<MessageValue>& values,
                   const Wording& wording) {
    std::vector<std::string> texts;
    for (const MessageValue& value : values) {
        texts.push_back(WordedValue(value, wording));
    }
    return Filled(wording.Pattern(pattern), texts);
}

std::string Worded(const Message& message, const Wording& wording) {
    std::string text;
    for (const MessageSentence& sentence : message.Sentences()) {
        if (!text.empty()) {
            text += ' ';
        }
        text += Worded(sentence.pattern, sentence.values, wording);
    }
    return text;
}

}  // namespace pelldrake
