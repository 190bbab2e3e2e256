/*
 * Compiles a filter text into a tree of Node objects once, then evaluates that tree against one
 * held row at a time. Tokenize splits the text into names, quoted literals, numbers, brackets and
 * operators. Parser descends by precedence (OR, then AND, then NOT, then a primary comparison) and
 * resolves each column name to a field index at compile time. Compile keeps a pointer to the
 * fields and the options, and Matches builds a short-lived Evaluator from them, so the
 * TmySQLFields passed to Compile must outlive the filter and keep its column order. Evaluator
 * reads each column's text from the row store, converts it by the column's kind, and compares
 * numerically or as text.
 */
#include "TmySQLFilter.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "CaseFold1250.h"
#include "EDatabaseError.h"

namespace {

enum class Tok { End, Name, Text, Number, LParen, RParen, Comma, Op };

struct Token {
    Tok type = Tok::End;
    std::string text;  // name, text literal, number or operator
};

// Dots and bytes from 128 up count as name characters, so t.col or a non-ASCII name forms one Name
// token; a leading digit is taken as a number before this test is reached.
bool IsNameChar(unsigned char c) {
    return c == '_' || c == '.' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           c >= 128;
}

// ASCII-only upper-casing used to match keywords; other bytes are left as they are.
std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

[[noreturn]] void SyntaxError(const std::string& text) {
    throw EDatabaseError("Filter expression incorrectly terminated or invalid: " + text);
}

// The list always ends with an End token, so the parser can peek past the last real token without
// a bounds check; any byte up to the space counts as a blank.
std::vector<Token> Tokenize(const std::string& s) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c <= ' ') {
            ++i;
        } else if (c == '\'') {
            std::string text;
            ++i;
            // Two quotes in a row inside a literal stand for one quote, so 'O''Brien' yields
            // O'Brien; reaching the end of the text without a closing quote throws.
            for (;;) {
                if (i >= s.size()) SyntaxError(s);
                if (s[i] == '\'') {
                    if (i + 1 < s.size() && s[i + 1] == '\'') {
                        text += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += s[i++];
            }
            out.push_back({Tok::Text, text});
        } else if (c == '[' || c == '"') {
            const char close = c == '[' ? ']' : '"';
            const size_t end = s.find(close, i + 1);
            if (end == std::string::npos) SyntaxError(s);
            out.push_back({Tok::Name, s.substr(i + 1, end - i - 1)});
            i = end + 1;
        } else if ((c >= '0' && c <= '9') || (c == '-' && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '9' &&
                                              (out.empty() || out.back().type == Tok::Op ||
                                               out.back().type == Tok::LParen || out.back().type == Tok::Comma))) {
            // A minus starts a number only where an operand is expected (at the start, or after an
            // operator, '(' or ','), so a=-5 gives the number -5. The scan takes digits, dots and
            // e/E, and Operand checks that the result parses.
            size_t j = i + 1;
            while (j < s.size() && ((s[j] >= '0' && s[j] <= '9') || s[j] == '.' || s[j] == 'e' || s[j] == 'E')) ++j;
            out.push_back({Tok::Number, s.substr(i, j - i)});
            i = j;
        } else if (c == '(' || c == ')' || c == ',') {
            out.push_back({c == '(' ? Tok::LParen : c == ')' ? Tok::RParen : Tok::Comma, {}});
            ++i;
        } else if (c == '=' || c == '<' || c == '>' || c == '!') {
            std::string op(1, static_cast<char>(c));
            // A following '=' or, after '<', a following '>' joins the operator; a lone '!' is
            // rejected.
            if (i + 1 < s.size() && (s[i + 1] == '=' || (c == '<' && s[i + 1] == '>'))) op += s[i + 1];
            if (op == "!") SyntaxError(s);
            out.push_back({Tok::Op, op});
            i += op.size();
        } else if (IsNameChar(c)) {
            size_t j = i;
            while (j < s.size() && IsNameChar(static_cast<unsigned char>(s[j]))) ++j;
            out.push_back({Tok::Name, s.substr(i, j - i)});
            i = j;
        } else {
            SyntaxError(s);
        }
    }
    out.push_back({Tok::End, {}});
    return out;
}

// A value during evaluation.
struct Value {
    enum Kind { Null, Number, Text } kind = Null;
    double number = 0;
    std::string text;
};

// Leading spaces and one plus sign are skipped, then from_chars must consume the rest exactly, so
// '12abc', an empty text and a text of only spaces all fail.
bool ToNumber(const std::string& text, double& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    while (b < e && *b == ' ') ++b;
    if (b < e && *b == '+') ++b;
    auto res = std::from_chars(b, e, out);
    return res.ec == std::errc() && res.ptr == e && b != e;
}

// A literal compared with a date column: "yyyy-mm-dd[ hh:nn:ss]" or the
// Hungarian "yyyy.mm.dd.".
bool ToDate(const std::string& text, double& out) {
    // A date needs at least 10 characters, a digit first, and the same separator at offsets 4 and
    // 7; both separators are then made '-' for DateTimeFromText.
    if (text.size() < 10 || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    const char sep = text[4];
    if ((sep != '-' && sep != '.') || text[7] != sep) return false;
    std::string iso = text;
    iso[4] = iso[7] = '-';
    // The dot after the day in the dotted form is dropped, so a time after it is read as in the
    // ISO form.
    if (iso.size() > 10 && iso[10] == '.') iso.erase(10, 1);
    out = TmySQLField::DateTimeFromText(iso);
    // DateTimeFromText returns 0 both on failure and for the zero date, so a zero result is
    // accepted only when the literal itself starts with the zero date.
    return out != 0 || iso.compare(0, 10, "0000-00-00") == 0;
}

// Matches SQL LIKE patterns: % any run, _ one character.
bool Like(std::string_view text, std::string_view pattern, bool noCase) {
    size_t t = 0, p = 0, starP = std::string_view::npos, starT = 0;
    auto same = [&](char a, char b) {
        return noCase ? FoldCase1250(static_cast<unsigned char>(a)) == FoldCase1250(static_cast<unsigned char>(b))
                      : a == b;
    };
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '_' || (pattern[p] != '%' && same(pattern[p], text[t])))) {
            ++t, ++p;
        } else if (p < pattern.size() && pattern[p] == '%') {
            starP = p++;
            starT = t;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '%') ++p;
    return p == pattern.size();
}

}  // namespace

// Compare, Like and IsNull read kids[0] and kids[1]; In holds the tested operand first and the
// list after it; Not has one kid. Column uses field, an index into the fields given to Compile,
// and Constant uses constant.
struct TmySQLFilter::Node {
    enum Type { And, Or, Not, Compare, IsNull, Like, In, Column, Constant } type = Constant;
    std::string op;  // comparison operator
    std::vector<std::unique_ptr<Node>> kids;
    int field = -1;  // Column
    Value constant;  // Constant
};

namespace {

class Parser {
public:
    Parser(const std::string& text, const TmySQLFields& fields)
        : source_(text), tokens_(Tokenize(text)), fields_(fields) {}

    std::unique_ptr<TmySQLFilter::Node> Parse() {
        auto root = Or();
        if (Peek().type != Tok::End) SyntaxError(source_);
        return root;
    }

private:
    using NodeP = std::unique_ptr<TmySQLFilter::Node>;
    using N = TmySQLFilter::Node;

    const Token& Peek() const { return tokens_[pos_]; }
    bool Keyword(const char* word) const { return Peek().type == Tok::Name && Upper(Peek().text) == word; }
    // Keyword2 looks one token ahead, which lets Primary tell NOT LIKE and NOT IN apart from other
    // uses of NOT.
    bool Keyword2(const char* word) const {
        return pos_ + 1 < tokens_.size() && tokens_[pos_ + 1].type == Tok::Name &&
               Upper(tokens_[pos_ + 1].text) == word;
    }
    void Expect(Tok type) {
        if (Peek().type != type) SyntaxError(source_);
        ++pos_;
    }

    static NodeP Make(N::Type type, NodeP a, NodeP b = nullptr) {
        auto n = std::make_unique<N>();
        n->type = type;
        n->kids.push_back(std::move(a));
        if (b) n->kids.push_back(std::move(b));
        return n;
    }

    // Each loop folds to the left, so a OR b OR c becomes Or(Or(a,b),c); AND binds tighter because
    // each side of OR is parsed by And.
    NodeP Or() {
        NodeP left = And();
        while (Keyword("OR")) {
            ++pos_;
            left = Make(N::Or, std::move(left), And());
        }
        return left;
    }
    NodeP And() {
        NodeP left = Not();
        while (Keyword("AND")) {
            ++pos_;
            left = Make(N::And, std::move(left), Not());
        }
        return left;
    }
    NodeP Not() {
        if (Keyword("NOT")) {
            ++pos_;
            return Make(N::Not, Not());
        }
        return Primary();
    }
    // A parenthesis here always opens a grouped expression, so an operand cannot be parenthesised
    // on its own.
    NodeP Primary() {
        if (Peek().type == Tok::LParen) {
            ++pos_;
            NodeP inner = Or();
            Expect(Tok::RParen);
            return inner;
        }
        NodeP left = Operand();
        if (Peek().type == Tok::Op) {
            std::string op = tokens_[pos_++].text;
            // != is stored as <>, so Compare handles both spellings in one branch.
            if (op == "!=") op = "<>";
            NodeP right = Operand();
            auto n = Make(N::Compare, std::move(left), std::move(right));
            n->op = op;
            return n;
        }
        if (Keyword("IS")) {
            ++pos_;
            bool negate = false;
            if (Keyword("NOT")) ++pos_, negate = true;
            if (!Keyword("NULL")) SyntaxError(source_);
            ++pos_;
            NodeP n = Make(N::IsNull, std::move(left));
            // IS NOT NULL becomes Not(IsNull(x)).
            return negate ? Make(N::Not, std::move(n)) : std::move(n);
        }
        bool negate = false;
        // NOT is taken here only when LIKE or IN follows; otherwise it is left in place, and the
        // parse then fails on the leftover token.
        if (Keyword("NOT") && (Keyword2("LIKE") || Keyword2("IN"))) ++pos_, negate = true;
        NodeP n;
        if (Keyword("LIKE")) {
            ++pos_;
            n = Make(N::Like, std::move(left), Operand());
        } else if (Keyword("IN")) {
            ++pos_;
            Expect(Tok::LParen);
            n = Make(N::In, std::move(left));
            // The list needs at least one operand, so an empty () fails in Operand.
            n->kids.push_back(Operand());
            while (Peek().type == Tok::Comma) {
                ++pos_;
                n->kids.push_back(Operand());
            }
            Expect(Tok::RParen);
        } else {
            // With no tail, only a column may stand alone, and it means column = 1, so a boolean
            // column filters on truth; a lone literal is a syntax error.
            if (negate || left->type != N::Column) SyntaxError(source_);
            // A bare boolean column.
            auto truth = std::make_unique<N>();
            truth->constant = {Value::Number, 1, {}};
            n = Make(N::Compare, std::move(left), std::move(truth));
            n->op = "=";
            return n;
        }
        return negate ? Make(N::Not, std::move(n)) : std::move(n);
    }
    // NULL, TRUE and FALSE are matched in any case before any column lookup, so they win over a
    // column with the same name. Any other name is resolved to a field index now, ignoring case,
    // and an unknown name throws at compile time.
    NodeP Operand() {
        const Token t = Peek();
        auto n = std::make_unique<N>();
        switch (t.type) {
            case Tok::Text:
                n->constant = {Value::Text, 0, t.text};
                break;
            case Tok::Number: {
                double v = 0;
                if (!ToNumber(t.text, v)) SyntaxError(source_);
                // The number keeps its source text, which CompareValues uses when it falls back to
                // a text comparison.
                n->constant = {Value::Number, v, t.text};
                break;
            }
            case Tok::Name: {
                const std::string u = Upper(t.text);
                if (u == "NULL") {
                    n->constant = {};
                } else if (u == "TRUE" || u == "FALSE") {
                    n->constant = {Value::Number, u == "TRUE" ? 1.0 : 0.0, {}};
                } else {
                    n->type = N::Column;
                    n->field = fields_.IndexOfCaseInsensitive(t.text);
                    if (n->field < 0) throw EDatabaseError("Field '" + t.text + "' not found");
                }
                break;
            }
            default:
                SyntaxError(source_);
        }
        ++pos_;
        return n;
    }

    std::string source_;
    std::vector<Token> tokens_;
    size_t pos_ = 0;
    const TmySQLFields& fields_;
};

// One Evaluator is built for each Matches call, and it holds only references to the fields and
// rows.
struct Evaluator {
    const TmySQLFields& fields;
    const TmySQLRowStore& rows;
    size_t row;
    TFilterOptions options;

    // The kind of the column on the other side decides how a text literal reads.
    TFieldType ContextType(const TmySQLFilter::Node& a, const TmySQLFilter::Node& b) const {
        // When neither side is a column, literals are read as plain text.
        if (a.type == TmySQLFilter::Node::Column) return fields[static_cast<size_t>(a.field)].DataType;
        if (b.type == TmySQLFilter::Node::Column) return fields[static_cast<size_t>(b.field)].DataType;
        return TFieldType::ftString;
    }

    Value Get(const TmySQLFilter::Node& n, TFieldType context) const {
        if (n.type == TmySQLFilter::Node::Constant) {
            Value v = n.constant;
            double d = 0;
            // For a date column, a literal shaped like a date becomes the number given by
            // DateTimeFromText and is then compared numerically against the column's number; a
            // literal that doesn't parse stays text.
            if (v.kind == Value::Text && IsDateFieldType(context) && ToDate(v.text, d)) {
                v = {Value::Number, d, v.text};
            } else if (v.kind == Value::Text && context == TFieldType::ftBoolean) {
                // 'True', 'Y', 't', '1' are true, the way the column's values read.
                const unsigned char c = v.text.empty() ? 0 : FoldCase1250(static_cast<unsigned char>(v.text[0]));
                v = {Value::Number, (c == 't' || c == 'y' || v.text == "1") ? 1.0 : 0.0, v.text};
            }
            return v;
        }
        const TmySQLField& f = fields[static_cast<size_t>(n.field)];
        // f.Column is the position in the held row, which can differ from the field's index in
        // fields.
        if (rows.IsNull(row, static_cast<size_t>(f.Column))) return {};
        const std::string_view text = rows.Value(row, static_cast<size_t>(f.Column));
        // String and blob columns stay text; other kinds go through ValueFromText and become
        // numbers, keeping the raw text for a text fallback.
        if (f.DataType == TFieldType::ftString || IsBlobFieldType(f.DataType))
            return {Value::Text, 0, std::string(text)};
        const Variant v = f.ValueFromText(text);
        if (f.DataType == TFieldType::ftBoolean) return {Value::Number, v.AsBool() ? 1.0 : 0.0, {}};
        return {Value::Number, v.AsFloat(), std::string(text)};
    }

    // The comparison is numeric only when at least one side is already a Number and the other side
    // parses as one. A number 10 against the text ' 9' gives 1, but two texts compare as text even
    // when both look numeric, so '10' comes before '9'.
    int CompareValues(const Value& a, const Value& b) const {
        double x = 0, y = 0;
        const bool numA = a.kind == Value::Number || ToNumber(a.text, x);
        const bool numB = b.kind == Value::Number || ToNumber(b.text, y);
        if (a.kind == Value::Number) x = a.number;
        if (b.kind == Value::Number) y = b.number;
        if ((a.kind == Value::Number || b.kind == Value::Number) && numA && numB) return x < y ? -1 : x > y ? 1 : 0;
        // A Number with no source text, such as TRUE or a boolean column's value, falls back to
        // std::to_string, so 1 reads as '1.000000'.
        const std::string& s = a.kind == Value::Number && a.text.empty() ? std::to_string(a.number) : a.text;
        const std::string& t = b.kind == Value::Number && b.text.empty() ? std::to_string(b.number) : b.text;
        if (options.CaseInsensitive) return CompareNoCase1250(s, t);
        const int c = std::string_view(s).compare(t);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }

    bool Compare(const TmySQLFilter::Node& n) const {
        const TFieldType ctx = ContextType(*n.kids[0], *n.kids[1]);
        const Value a = Get(*n.kids[0], ctx), b = Get(*n.kids[1], ctx);
        // When two operands are not literals and either one is NULL, the row never matches, even
        // with <>. Only a literal NULL operand makes = act as IS NULL and <> as IS NOT NULL, and
        // every other operator is false.
        if (a.kind == Value::Null || b.kind == Value::Null) {
            const bool bothNull = a.kind == Value::Null && b.kind == Value::Null;
            const bool literalNull =
                (n.kids[1]->type == TmySQLFilter::Node::Constant && n.kids[1]->constant.kind == Value::Null) ||
                (n.kids[0]->type == TmySQLFilter::Node::Constant && n.kids[0]->constant.kind == Value::Null);
            if (!literalNull) return false;
            if (n.op == "=") return bothNull;
            if (n.op == "<>") return !bothNull;
            return false;
        }
        // Prefix match: 'abc*' on the right matches 'abcdef'. Only the right operand is checked
        // for the star, and only when both sides are text.
        if (n.op == "=" && !options.NoPartialCompare && b.kind == Value::Text && a.kind == Value::Text &&
            !b.text.empty() && b.text.back() == '*') {
            const std::string_view prefix(b.text.data(), b.text.size() - 1);
            return options.CaseInsensitive ? StartsWithNoCase1250(a.text, prefix)
                                           : std::string_view(a.text).substr(0, prefix.size()) == prefix;
        }
        const int c = CompareValues(a, b);
        if (n.op == "=") return c == 0;
        if (n.op == "<>") return c != 0;
        if (n.op == "<") return c < 0;
        if (n.op == ">") return c > 0;
        if (n.op == "<=") return c <= 0;
        return c >= 0;  // ">="
    }

    // And and Or short-circuit, so the right side is not evaluated once the left side decides the
    // row.
    bool Eval(const TmySQLFilter::Node& n) const {
        using N = TmySQLFilter::Node;
        switch (n.type) {
            case N::And:
                return Eval(*n.kids[0]) && Eval(*n.kids[1]);
            case N::Or:
                return Eval(*n.kids[0]) || Eval(*n.kids[1]);
            case N::Not:
                return !Eval(*n.kids[0]);
            case N::Compare:
                return Compare(n);
            case N::IsNull:
                return Get(*n.kids[0], TFieldType::ftString).kind == Value::Null;
            case N::Like: {
                const Value a = Get(*n.kids[0], TFieldType::ftString);
                const Value p = Get(*n.kids[1], TFieldType::ftString);
                if (a.kind == Value::Null || p.kind == Value::Null) return false;
                return Like(a.text, p.text, options.CaseInsensitive);
            }
            case N::In: {
                // The tested operand is passed as both sides, so a column's kind applies to every
                // literal in the list; with a literal on the left, the list stays text.
                const TFieldType ctx = ContextType(*n.kids[0], *n.kids[0]);
                const Value a = Get(*n.kids[0], ctx);
                // A NULL tested value matches nothing, and NULL entries in the list are skipped,
                // so x NOT IN (1, NULL) is true for x = 2.
                if (a.kind == Value::Null) return false;
                for (size_t i = 1; i < n.kids.size(); ++i) {
                    const Value b = Get(*n.kids[i], ctx);
                    if (b.kind != Value::Null && CompareValues(a, b) == 0) return true;
                }
                return false;
            }
            case N::Column:
            case N::Constant: {
                const Value v = Get(n, TFieldType::ftString);
                return v.kind == Value::Number ? v.number != 0 : v.kind == Value::Text;
            }
        }
        return false;
    }
};

}  // namespace

TmySQLFilter::TmySQLFilter() = default;
TmySQLFilter::~TmySQLFilter() = default;
TmySQLFilter::TmySQLFilter(TmySQLFilter&&) noexcept = default;
TmySQLFilter& TmySQLFilter::operator=(TmySQLFilter&&) noexcept = default;

void TmySQLFilter::Compile(const std::string& text, const TmySQLFields& fields, TFilterOptions options) {
    // The old tree is dropped first, so a parse that throws leaves an empty filter that passes
    // every row.
    root_.reset();
    fields_ = &fields;
    options_ = options;
    // A text of only spaces, tabs, CR and LF counts as blank.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return;
    root_ = Parser(text, fields).Parse();
}

bool TmySQLFilter::Matches(const TmySQLRowStore& rows, size_t row) const {
    // A filter with no tree lets every row pass.
    if (!root_) return true;
    return Evaluator{*fields_, rows, row, options_}.Eval(*root_);
}
