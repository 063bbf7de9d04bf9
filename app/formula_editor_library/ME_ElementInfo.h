// ME_ElementInfo.h: the element table that gives every node kind its name, syntax class, arity and layout.
#pragma once

#include <cstdint>
#include <string_view>

constexpr std::int16_t ME_KIND_BASE = 4096;
constexpr int ME_elementCount = 153;

/// Syntax classes of the elements.
enum ME_SyntaxClass : std::uint8_t {
    ME_CLASS_STRUCTURE = 0, // indexes, chem, tensor, matrix
    ME_CLASS_TEMPLATE = 1,  // two operand slots
    ME_CLASS_POSTFIX = 2,
    ME_CLASS_PREFIX = 3,
    ME_CLASS_ENCLOSING = 4,
    ME_CLASS_INFIX = 5,
    ME_CLASS_ATOM = 6,
};

/// The arity of elements that take any number of children.
constexpr std::uint8_t ME_ARITY_ANY = 9;

/// Node kinds: 4096 plus the element's index in the element table.
enum ME_Kind : std::int16_t {
    ME_KIND_num = 4096,
    ME_KIND_prompt = 4097,
    ME_KIND_char = 4098,
    ME_KIND_dummy = 4099,
    ME_KIND_string = 4100,
    ME_KIND_indexes = 4101,
    ME_KIND_chem = 4102,
    ME_KIND_tensor = 4103,
    ME_KIND_matrix = 4104,
    ME_KIND_atop = 4105,
    ME_KIND_list = 4106,
    ME_KIND_times = 4107,
    ME_KIND_function = 4108,
    ME_KIND_plus = 4109,
    ME_KIND_equal = 4110,
    ME_KIND_comma = 4111,
    ME_KIND_jotdot = 4112,
    ME_KIND_otimes = 4113,
    ME_KIND_oplus = 4114,
    ME_KIND_leftarrow = 4115,
    ME_KIND_rightarrow = 4116,
    ME_KIND_lrarrow = 4117,
    ME_KIND_Leftarrow = 4118,
    ME_KIND_Rightarrow = 4119,
    ME_KIND_LRarrow = 4120,
    ME_KIND_notequal = 4121,
    ME_KIND_lessthan = 4122,
    ME_KIND_leq = 4123,
    ME_KIND_greaterthan = 4124,
    ME_KIND_geq = 4125,
    ME_KIND_gg = 4126,
    ME_KIND_ll = 4127,
    ME_KIND_equiv = 4128,
    ME_KIND_propto = 4129,
    ME_KIND_approx = 4130,
    ME_KIND_cong = 4131,
    ME_KIND_sim = 4132,
    ME_KIND_perp = 4133,
    ME_KIND_parallel = 4134,
    ME_KIND_cap = 4135,
    ME_KIND_cup = 4136,
    ME_KIND_supset = 4137,
    ME_KIND_supseteq = 4138,
    ME_KIND_subset = 4139,
    ME_KIND_subseteq = 4140,
    ME_KIND_notsubset = 4141,
    ME_KIND_in = 4142,
    ME_KIND_notin = 4143,
    ME_KIND_wedge = 4144,
    ME_KIND_vee = 4145,
    ME_KIND_ni = 4146,
    ME_KIND_cdot = 4147,
    ME_KIND_substitution = 4148,
    ME_KIND_fact = 4149,
    ME_KIND_dagger = 4150,
    ME_KIND_ast = 4151,
    ME_KIND_pm = 4152,
    ME_KIND_mp = 4153,
    ME_KIND_minus = 4154,
    ME_KIND_sin = 4155,
    ME_KIND_cos = 4156,
    ME_KIND_tan = 4157,
    ME_KIND_cot = 4158,
    ME_KIND_csc = 4159,
    ME_KIND_sec = 4160,
    ME_KIND_asin = 4161,
    ME_KIND_acos = 4162,
    ME_KIND_atan = 4163,
    ME_KIND_acot = 4164,
    ME_KIND_acsc = 4165,
    ME_KIND_asec = 4166,
    ME_KIND_sinh = 4167,
    ME_KIND_cosh = 4168,
    ME_KIND_tanh = 4169,
    ME_KIND_coth = 4170,
    ME_KIND_csch = 4171,
    ME_KIND_sech = 4172,
    ME_KIND_asinh = 4173,
    ME_KIND_acosh = 4174,
    ME_KIND_atanh = 4175,
    ME_KIND_acoth = 4176,
    ME_KIND_acsch = 4177,
    ME_KIND_asech = 4178,
    ME_KIND_sgn = 4179,
    ME_KIND_log = 4180,
    ME_KIND_sqrt = 4181,
    ME_KIND_grad = 4182,
    ME_KIND_diver = 4183,
    ME_KIND_curl = 4184,
    ME_KIND_lap = 4185,
    ME_KIND_box = 4186,
    ME_KIND_boxdot = 4187,
    ME_KIND_box2 = 4188,
    ME_KIND_uequal = 4189,
    ME_KIND_angle = 4190,
    ME_KIND_neg = 4191,
    ME_KIND_therefore = 4192,
    ME_KIND_forall = 4193,
    ME_KIND_exist = 4194,
    ME_KIND_diff = 4195,
    ME_KIND_var = 4196,
    ME_KIND_partial = 4197,
    ME_KIND_change = 4198,
    ME_KIND_ucomma = 4199,
    ME_KIND_semicolon = 4200,
    ME_KIND_optotal = 4201,
    ME_KIND_oppartial = 4202,
    ME_KIND_sum = 4203,
    ME_KIND_prod = 4204,
    ME_KIND_int = 4205,
    ME_KIND_oint = 4206,
    ME_KIND_bigcup = 4207,
    ME_KIND_bigcap = 4208,
    ME_KIND_lparen = 4209,
    ME_KIND_rparen = 4210,
    ME_KIND_upbrace = 4211,
    ME_KIND_downbrace = 4212,
    ME_KIND_id = 4213,
    ME_KIND_abs = 4214,
    ME_KIND_norm = 4215,
    ME_KIND_dangle = 4216,
    ME_KIND_bra = 4217,
    ME_KIND_ket = 4218,
    ME_KIND_overline = 4219,
    ME_KIND_over = 4220,
    ME_KIND_power = 4221,
    ME_KIND_sn = 4222,
    ME_KIND_lim = 4223,
    ME_KIND_choice = 4224,
    ME_KIND_cmut = 4225,
    ME_KIND_acmut = 4226,
    ME_KIND_bket = 4227,
    ME_KIND_inprod = 4228,
    ME_KIND_bullet = 4229,
    ME_KIND_cross = 4230,
    ME_KIND_div = 4231,
    ME_KIND_fract = 4232,
    ME_KIND_floor = 4233,
    ME_KIND_ceil = 4234,
    ME_KIND_ln = 4235,
    ME_KIND_exp = 4236,
    ME_KIND_arg = 4237,
    ME_KIND_imag = 4238,
    ME_KIND_real = 4239,
    ME_KIND_customfxn = 4240,
    ME_KIND_aggfxn = 4241,
    ME_KIND_if = 4242,
    ME_KIND_switch = 4243,
    ME_KIND_infix = 4244,
    ME_KIND_prefix = 4245,
    ME_KIND_postfix = 4246,
    ME_KIND_extended = 4247,
    ME_KIND_fxnlike = 4248,
};

/// The measure-and-draw handler an element uses, named after the first element that uses it.
enum ME_LayoutHandler : std::uint8_t {
    ME_LAYOUT_num,
    ME_LAYOUT_prompt,
    ME_LAYOUT_char,
    ME_LAYOUT_string,
    ME_LAYOUT_indexes,
    ME_LAYOUT_chem,
    ME_LAYOUT_tensor,
    ME_LAYOUT_matrix,
    ME_LAYOUT_atop,
    ME_LAYOUT_list,
    ME_LAYOUT_function,
    ME_LAYOUT_substitution,
    ME_LAYOUT_fact,
    ME_LAYOUT_dagger,
    ME_LAYOUT_ast,
    ME_LAYOUT_pm,
    ME_LAYOUT_sin,
    ME_LAYOUT_log,
    ME_LAYOUT_sqrt,
    ME_LAYOUT_grad,
    ME_LAYOUT_diver,
    ME_LAYOUT_lap,
    ME_LAYOUT_box,
    ME_LAYOUT_optotal,
    ME_LAYOUT_sum,
    ME_LAYOUT_lparen,
    ME_LAYOUT_upbrace,
    ME_LAYOUT_downbrace,
    ME_LAYOUT_abs,
    ME_LAYOUT_norm,
    ME_LAYOUT_dangle,
    ME_LAYOUT_bra,
    ME_LAYOUT_ket,
    ME_LAYOUT_overline,
    ME_LAYOUT_over,
    ME_LAYOUT_power,
    ME_LAYOUT_sn,
    ME_LAYOUT_lim,
    ME_LAYOUT_cmut,
    ME_LAYOUT_bket,
    ME_LAYOUT_floor,
    ME_LAYOUT_ceil,
    ME_LAYOUT_customfxn,
    ME_LAYOUT_if,
    ME_LAYOUT_switch,
};

/// One entry of the element table (never changed at run time).
struct ME_ElementInfo {
    const char* name;          // the name of the text form and of name lookup (case-sensitive)
    std::uint32_t syntaxArity; // syntax class in bits 8-15, arity in bits 0-7
    ME_LayoutHandler layout;   // measure-and-draw handler
    std::uint32_t glyph;       // operator character in bits 8-15, font face in bits 0-7; 0 for none
};

/// The element table, indexed by kind - ME_KIND_BASE.
extern const ME_ElementInfo ME_elementTable[ME_elementCount];

/// Whether the kind has an entry in the element table.
[[nodiscard]] constexpr bool ME_IsValidKind(int iKind) {
    return iKind >= ME_KIND_BASE && iKind < ME_KIND_BASE + ME_elementCount;
}

/// The table entry of a valid kind.
[[nodiscard]] inline const ME_ElementInfo& ME_GetElementInfo(int iKind) {
    return ME_elementTable[iKind - ME_KIND_BASE];
}

/// The element name of a valid kind.
[[nodiscard]] inline const char* ME_ElementName(int iKind) {
    return ME_GetElementInfo(iKind).name;
}

/// The syntax class of a valid kind.
[[nodiscard]] inline std::uint8_t ME_SyntaxClassOf(int iKind) {
    return static_cast<std::uint8_t>(ME_GetElementInfo(iKind).syntaxArity >> 8);
}

/// The arity of a valid kind: 0 to 3, or ME_ARITY_ANY.
[[nodiscard]] inline std::uint8_t ME_ArityOf(int iKind) {
    return static_cast<std::uint8_t>(ME_GetElementInfo(iKind).syntaxArity & 0xFF);
}

/// The kind whose element name equals the text exactly, or 0 when no element has that name.
[[nodiscard]] std::int16_t ME_ElementKindByName(std::string_view iName);
