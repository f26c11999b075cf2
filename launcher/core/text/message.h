#pragma once

// A text for the user kept as its sentences' English patterns and the values that go into them,
// so that a program can word it in its user's language while the rules that compose it stay
// pure. A pattern names its values %1 to %9; a program's catalogue gives each pattern in another
// language, with the values where that language puts them.

#include <string>
#include <vector>

// Marks pattern as a text of the catalogues, found there under context (Qt's lupdate reads it as
// its QT_TRANSLATE_NOOP); the code sees the pattern itself.
#define TRANSLATABLE(context, pattern) pattern

namespace pelldrake {

// The context the rules' patterns are found under in a catalogue.
inline constexpr const char* kMessageContext = "Message";

class Message;

// A value of a sentence: one text; a list of them ("a, b and c"), with how many more there are
// that the list leaves out; or a clause, itself worded.
struct MessageValue {
    MessageValue(std::string text) : items{std::move(text)} {}
    MessageValue(const char* text) : items{text} {}
    MessageValue(const Message& clause);
    static MessageValue List(std::vector<std::string> items, std::size_t more = 0);

    std::vector<std::string> items;
    std::size_t more = 0;
    bool isList = false;
    std::vector<Message> clause;  // the clause, where the value is one
};

struct MessageSentence {
    const char* pattern;
    std::vector<MessageValue> values;
};

// Sentences, shown one after another with a blank between them.
class Message {
public:
    Message() = default;
    Message(const char* pattern, std::vector<MessageValue> values = {});

    // This message with one more sentence.
    Message& Then(const char* pattern, std::vector<MessageValue> values = {});
    Message& Then(const Message& more);

    const std::vector<MessageSentence>& Sentences() const { return sentences_; }
    bool IsEmpty() const { return sentences_.empty(); }

private:
    std::vector<MessageSentence> sentences_;
};

// How a program words a pattern: the English itself, or its catalogue's text for it (English
// where the catalogue has none).
class Wording {
public:
    virtual ~Wording() = default;
    virtual std::string Pattern(const char* englishPattern) const;
};

// The wording that leaves every pattern in English.
const Wording& EnglishWording();

// message worded: each pattern as wording gives it, with its values put in; lists joined as
// "%1, %2" and "%1 and %2" are worded, with "%1 more" for the left-out ones.
std::string Worded(const Message& message, const Wording& wording = EnglishWording());

// One pattern worded, with its values put in.
std::string Worded(const char* pattern, const std::vector<MessageValue>& values,
                   const Wording& wording = EnglishWording());

}  // namespace pelldrake
