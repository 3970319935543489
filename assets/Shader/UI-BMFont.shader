Shader "UI-BMFont" {}
